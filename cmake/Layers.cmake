# How a folder becomes a layer, its tests or a program. Sources are globbed, so a new file edits no list.

function(spinzy_sources folder out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# spinzy_program(<name> <folder> ON <layers and libraries>...)
function(spinzy_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" ON)
    spinzy_sources(${folder} sources)
    if(NOT sources)
        return()
    endif()

    add_executable(${name} ${sources} $<$<BOOL:${SPINZY_SANITIZE}>:${PROJECT_SOURCE_DIR}/cmake/LeakChecking.cpp>)
    target_compile_options(${name} PRIVATE ${SPINZY_PRECOMPILED})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${arg_ON})
endfunction()

# spinzy_layer(<folder under src> ON <lower layers>... LIBRARIES <what only its own sources see>...)
# A layer is an object library, because a static one silently drops a file that only registers itself.
function(spinzy_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;LIBRARIES")
    spinzy_sources(src/${name} sources)
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_compile_options(${name} PRIVATE ${SPINZY_PRECOMPILED})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC fmt::fmt ${arg_ON} PRIVATE ${arg_LIBRARIES})
        target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE fmt::fmt ${arg_ON})
    endif()

    if(SPINZY_TESTS)
        spinzy_program(${name}.Tests tests/${name} ON ${name} GTest::gmock_main Lib::HttpServer)
    endif()
    if(TARGET ${name}.Tests)
        # No test plays a sound: a device that opens a sound card gets one that nobody hears, and none probes the
        # machine's sound servers.
        gtest_discover_tests(${name}.Tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                             PROPERTIES ENVIRONMENT ALSOFT_DRIVERS=null)
    endif()
endfunction()
