# The language level, warnings and sanitizers that every target shares.

set(CMAKE_C_STANDARD 11)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -fno-semantic-interposition)

if(SPELLING_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Every C and C++ source in the given folders and below them.
function(spelling_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE cxx_patterns)
    list(TRANSFORM ARGN APPEND /*.c OUTPUT_VARIABLE c_patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${cxx_patterns} ${c_patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes a library export only what the version script lists. It also binds the library's symbols to
# itself, because the plug-in and the engine export the same names.
function(spelling_export_only target version_script)
    cmake_path(ABSOLUTE_PATH version_script)
    target_link_options(${target} PRIVATE
        LINKER:--version-script=${version_script} LINKER:-z,defs LINKER:-Bsymbolic)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${version_script})
endfunction()
