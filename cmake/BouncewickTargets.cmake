# bw_add_library(NAME DIRS dir... [DEPS dep...] [DEFINES def...]): a static library of the .cpp
# files directly in each src/<dir>, leaving out any main.cpp (that belongs to a program).
function(bw_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;DEFINES" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
        list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        target_compile_definitions(${name} PUBLIC ${ARG_DEFINES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
    endif()
endfunction()

# bw_add_test(NAME DIRS dir... DEPS dep...): one GoogleTest program of the .cpp files in each
# tests/<dir>, registered with CTest case by case.
function(bw_add_test name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
    target_compile_definitions(${name} PRIVATE
        BW_ASSETS_DIR="${BW_ASSETS_DIR}"
        BW_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        BW_FONT_FILE="${BW_FONT_FILE}"
        BW_TEST_HOME="${CMAKE_BINARY_DIR}/test-home")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
