# cmake -DCHECK=bouncewick-check -DOUT=tests/data/replays -P RenewReplays.cmake: plays every level
# symbol with the checker and keeps each winning attempt as OUT/<symbol>.sim, and the fastest
# attempt that collects three star bubbles as OUT/stars/<symbol>.sim. The world-2 symbols are
# played at the first label that holds them. A level the checker cannot complete stops the run.
set(levels "")
foreach(number RANGE 1 25)
    list(APPEND levels "Level_${number}:GameLevel_${number}")
endforeach()
list(APPEND levels "Level2_1:GameLevel2_2" "Level2_2:GameLevel2_3" "Level2_3:GameLevel2_10")
if(NOT SECONDS)
    set(SECONDS 120)
endif()
foreach(level IN LISTS levels)
    string(REPLACE ":" ";" parts "${level}")
    list(GET parts 0 label)
    list(GET parts 1 symbol)
    execute_process(COMMAND "${CHECK}" --seconds ${SECONDS} --out "${OUT}/${symbol}.sim" ${label}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${label} (${symbol}) was not completed")
    endif()
    file(MAKE_DIRECTORY "${OUT}/stars")
    execute_process(COMMAND "${CHECK}" --seconds ${SECONDS} --stars 3
        --out "${OUT}/stars/${symbol}.sim" ${label} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${label} (${symbol}) was not completed with three stars")
    endif()
endforeach()
