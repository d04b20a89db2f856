# Warnings and the optional sanitizer build, applied to every target of the suite.
add_compile_options(-Wall -Wextra)

option(TVN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TVN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# tvn_shared_core_library(<target>)
#
# The editor's and the simulator's code are shared libraries in the program folder, linked by
# their programs and by every test program. Each library's calls to its own functions bind to
# its own definitions, as they did when each program held a private copy: a process that loads
# both (the tests that run the simulator's loader on the editor's output) must never have one
# library's function answer a call made inside the other. No export macro is defined, so the
# objects compile exactly as they would for a static library.
function(tvn_shared_core_library target)
    set_target_properties(${target} PROPERTIES
        DEFINE_SYMBOL ""
        LIBRARY_OUTPUT_DIRECTORY ${TVN_BIN_DIR})
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
    # clang leaves the sanitizer runtime to the program that loads the library, so only a plain
    # build can insist that the library resolves everything it calls.
    if(NOT TVN_SANITIZE)
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()
