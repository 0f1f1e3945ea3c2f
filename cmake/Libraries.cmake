# The third-party libraries, grouped by job. tools/install-dependencies names their packages.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)

function(spinzy_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Lib::${name} ALIAS PkgConfig::${name})
endfunction()

spinzy_library(Audio openal vorbisfile)
spinzy_library(Crypto libcrypto)
spinzy_library(Glyphs freetype2 harfbuzz)
spinzy_library(Icu icu-uc icu-i18n)
spinzy_library(Png libpng)
spinzy_library(Stb stb)
spinzy_library(Window sdl2 glesv2)
spinzy_library(Zip libzip)
spinzy_library(Zlib zlib)

# The HTTP client library is opened when the first request goes over the network, so only its headers are built against.
pkg_check_modules(Curl REQUIRED QUIET libcurl)
add_library(Lib::CurlHeaders INTERFACE IMPORTED)
target_include_directories(Lib::CurlHeaders INTERFACE ${Curl_INCLUDE_DIRS})
target_compile_options(Lib::CurlHeaders INTERFACE ${Curl_CFLAGS_OTHER})
target_link_libraries(Lib::CurlHeaders INTERFACE ${CMAKE_DL_LIBS})

# Names the calls of a stack trace from the program's symbol and line tables; it comes with the compiler's runtime.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a OUTPUT_VARIABLE backtrace
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_ABSOLUTE "${backtrace}")
    message(FATAL_ERROR "libbacktrace.a of the compiler's runtime (libgcc-12-dev) is missing.")
endif()
cmake_path(GET backtrace PARENT_PATH backtraceDir)
add_library(Lib::Backtrace STATIC IMPORTED)
# After the system's own headers, so that the runtime's folder lends only this one.
set_target_properties(Lib::Backtrace PROPERTIES IMPORTED_LOCATION ${backtrace}
                      INTERFACE_COMPILE_OPTIONS "SHELL:-idirafter ${backtraceDir}/include")

if(SPINZY_TESTS)
    enable_testing()
    include(GoogleTest)
    find_package(GTest REQUIRED)
    spinzy_library(HttpServer cpp-httplib)
endif()
