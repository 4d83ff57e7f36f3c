# Starts the window program under a virtual X display for a second of play and checks that it
# ended well and left a PNG screenshot behind.
# cmake -DXVFB_RUN=... -DPROGRAM=... -DSHOT=... -P StartUnderXvfb.cmake
file(REMOVE "${SHOT}")
set(ENV{SDL_VIDEODRIVER} x11)
execute_process(
    COMMAND "${XVFB_RUN}" -a "${PROGRAM}" --ticks 30 --screenshot "${SHOT}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "bouncewick under xvfb-run ended with ${result}")
endif()
if(NOT EXISTS "${SHOT}")
    message(FATAL_ERROR "bouncewick wrote no screenshot to ${SHOT}")
endif()
file(READ "${SHOT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${SHOT} is not a PNG file")
endif()
