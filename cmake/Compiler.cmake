# Language settings, the compiler cache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Spinzy needs clang 19; configure with one of the presets.")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without contraction a seeded match gives the same result in every build.
set(SPINZY_FLAGS -std=c++23 -pthread -ffp-contract=off)
# Vectors start at zero, like every other value here.
list(APPEND SPINZY_FLAGS -DGLM_FORCE_CTOR_INIT)
if(SPINZY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND SPINZY_FLAGS ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    if(SPINZY_FUZZ)
        # Every object carries the coverage that guides the fuzzer; only the fuzz targets link its driver.
        list(APPEND SPINZY_FLAGS -fsanitize=fuzzer-no-link)
    endif()
elseif(SPINZY_SANITIZE_THREADS)
    set(sanitizers -fsanitize=thread)
    list(APPEND SPINZY_FLAGS ${sanitizers})
endif()

add_compile_options(${SPINZY_FLAGS} -Wall -Wextra -Wno-missing-designated-field-initializers $<$<BOOL:${SPINZY_WERROR}>:-Werror>)
add_link_options(-fuse-ld=mold -pthread ${sanitizers} $<$<CONFIG:Release>:LINKER:--gc-sections,--icf=safe>)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(SPINZY_CACHE_DIR $ENV{XDG_CACHE_HOME}/spinzy)
else()
    set(SPINZY_CACHE_DIR $ENV{HOME}/.cache/spinzy)
endif()

# The release build is optimised across its files as it is linked: a frame of a small screen runs code from hundreds of
# them once, and inlining across them makes it shorter. What the linker made of each file is kept, so that a link after a
# change optimises again only what changed.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    add_link_options(LINKER:-plugin-opt=cache-dir=${SPINZY_CACHE_DIR}/linked)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Precompiles `header` and sets `out` to the options that use it. CMake's own precompiled headers live in the build folder,
# which defeats ccache across checkouts; this one is built once, at a path keyed by its content and flags.
function(spinzy_precompile header out)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    set(compile ${CMAKE_CXX_COMPILER} ${flags} ${SPINZY_FLAGS} -x c++-header)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

    execute_process(COMMAND ${compile} -E -P ${header} OUTPUT_VARIABLE content COMMAND_ERROR_IS_FATAL ANY)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${compile} ${content}")
    set(folder ${SPINZY_CACHE_DIR}/precompiled/${key})

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/Precompiled.pch)
        file(COPY_FILE ${header} ${folder}/Precompiled.h)
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                                ${folder}/Precompiled.h -o ${folder}/Precompiled.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    # A cleared cache configures the project again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/Precompiled.pch)
    set(${out} "SHELL:-include-pch \"${folder}/Precompiled.pch\"" "SHELL:-Xclang -fno-pch-timestamp" PARENT_SCOPE)
endfunction()

spinzy_precompile(${PROJECT_SOURCE_DIR}/cmake/Precompiled.h SPINZY_PRECOMPILED)
