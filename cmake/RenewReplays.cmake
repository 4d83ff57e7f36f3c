# cmake -DCHECK=bouncewick-check -DOUT=tests/data/replays -P RenewReplays.cmake: plays every level
# symbol with the checker and keeps each winning attempt as OUT/<symbol>.sim, and the fastest
# attempt that collects three star bubbles as OUT/stars/<symbol>.sim. LABELS (a list such as
# "Level2_4;Level3_1") renews only those. A level the checker cannot complete stops the run.
cmake_policy(SET CMP0057 NEW)
set(levels "")
foreach(number RANGE 1 25)
    list(APPEND levels "Level_${number}:GameLevel_${number}" "Level2_${number}:GameLevel2_${number}"
        "Level3_${number}:GameLevel3_${number}")
endforeach()
if(LABELS)
    set(wanted "")
    foreach(level IN LISTS levels)
        string(REGEX REPLACE ":.*" "" label "${level}")
        if(label IN_LIST LABELS)
            list(APPEND wanted "${level}")
        endif()
    endforeach()
    set(levels ${wanted})
endif()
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
