# Only outside headers are precompiled, so the result is the same in every checkout and no edit invalidates it.
set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <numeric> <optional> <ranges>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS} ${ARGN})
endfunction()
add_precompiled_headers(precompiled)

# Sets `allowed` to FOLDER and the folders of the rooms in USES, and `stamp` to a file whose build fails if a source
# below FOLDER includes from anywhere else.
macro(check_includes name folder uses sources)
    set(allowed ${folder})
    foreach(used IN LISTS ${uses})
        get_target_property(inherited ${used} ALLOWED_FOLDERS)
        list(APPEND allowed ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    list(JOIN allowed "|" pattern)
    set(stamp ${CMAKE_BINARY_DIR}/${name}.includes)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${${sources}} COMMENT "Checking the includes of ${folder}" VERBATIM
        COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/check_includes.sh ${folder} ${pattern} ${stamp}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endmacro()

# A library of all sources below FOLDER but its main.cpp. Its build fails if it includes from a room that it does not
# use. LIBRARIES are outside libraries, which stay private to it.
function(add_room name)
    cmake_parse_arguments(ROOM "" FOLDER "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ROOM_FOLDER}/*.cpp ${ROOM_FOLDER}/*.hpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    check_includes(${name} ${ROOM_FOLDER} ROOM_USES files)

    add_library(${name} STATIC ${files} ${stamp} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES ALLOWED_FOLDERS "${allowed}")
endfunction()

function(add_program name)
    cmake_parse_arguments(PROGRAM "" FOLDER "SOURCES;USES;LIBRARIES" ${ARGN})
    if(PROGRAM_FOLDER)
        file(GLOB_RECURSE PROGRAM_SOURCES CONFIGURE_DEPENDS ${PROGRAM_FOLDER}/*.cpp ${PROGRAM_FOLDER}/*.hpp)
        check_includes(${name} ${PROGRAM_FOLDER} PROGRAM_USES PROGRAM_SOURCES)
        list(APPEND PROGRAM_SOURCES ${stamp})
    endif()
    add_executable(${name} ${PROGRAM_SOURCES} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES} ${PROGRAM_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
