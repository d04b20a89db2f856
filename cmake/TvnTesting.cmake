# tvn_add_gtest(<name> SOURCES <files...> [LIBS <targets...>] [QT_MAIN])
#
# One GoogleTest executable per area. QT_MAIN links a main() that creates a QApplication
# first, for tests that need widgets, fonts or pixmaps; the platform plugin is offscreen.
#
# Every discovered test runs with the environment below: no display and no sound device for Qt
# and SDL, a settings folder and a working folder of its own inside the build, and in sanitizer
# builds an allocator that lets a huge allocation fail, as readers of damaged input expect it
# to. The environment is a list, and the discovery's PROPERTIES argument splits lists into
# separate words (only the first variable would arrive), so it is set by a CTest script that
# runs after the discovered tests are known and names the whole list at once.
function(tvn_add_gtest name)
    cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        AUTOMOC ON)
    if(ARG_QT_MAIN)
        target_link_libraries(${name} PRIVATE tvn_gtest_qtmain)
    else()
        target_link_libraries(${name} PRIVATE tvn_gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBS})
    # A test program keeps all its debug information for debuggers and the sanitizers' stack
    # traces, stored compressed: there are some hundred of them, and they filled the build folder.
    target_link_options(${name} PRIVATE -Wl,--compress-debug-sections=zlib)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        DISCOVERY_TIMEOUT 60)

    tvn_test_environment(test_env)
    # Each test gets a settings folder and a working folder of its own, named after it and
    # emptied when CTest starts: tests that run at the same time never read each other's
    # settings or the files they leave in their current folder ("language.ini", "compile/..."),
    # and a run of the suite never reads what the last one left. A parameterised test's folder
    # is named without the parameter's description, and without "/", which would make one
    # test's folder hold another's; other characters a path may not take as they are (a "\" of
    # a parameter's name) become "_".
    set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${env_script}
        "set(tvn_env [==[${test_env}]==])\n"
        "foreach(tvn_test IN LISTS ${name}_TESTS)\n"
        "    string(REGEX REPLACE \"  # .*\" \"\" tvn_folder \"\${tvn_test}\")\n"
        "    string(REPLACE \"/\" \"~\" tvn_folder \"\${tvn_folder}\")\n"
        "    string(REGEX REPLACE \"[^A-Za-z0-9._~-]\" \"_\" tvn_folder \"\${tvn_folder}\")\n"
        "    set(tvn_config \"${CMAKE_BINARY_DIR}/tests/config/\${tvn_folder}\")\n"
        "    set(tvn_work \"${CMAKE_BINARY_DIR}/tests/work/\${tvn_folder}\")\n"
        "    file(REMOVE_RECURSE \"\${tvn_config}\" \"\${tvn_work}\")\n"
        "    file(MAKE_DIRECTORY \"\${tvn_config}\" \"\${tvn_work}\")\n"
        "    set_tests_properties(\"\${tvn_test}\" PROPERTIES WORKING_DIRECTORY \"\${tvn_work}\"\n"
        "        ENVIRONMENT \"\${tvn_env};XDG_CONFIG_HOME=\${tvn_config}\")\n"
        "endforeach()\n")
    # Included by CTest after the discovered tests' own script, which sets <name>_TESTS.
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# The environment every test shares, as one CMake list in <var>; the settings folder, one of
# the build's own so that what the tests save through the real main window (the recent project
# list among it) never lands in the settings of the user who runs them, is added per test.
function(tvn_test_environment var)
    set(env "QT_QPA_PLATFORM=offscreen;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    if(TVN_SANITIZE)
        # Readers of damaged input catch a failed huge allocation, so the sanitizer must let it
        # fail. The leak checker's thread tracer crashes on this glibc when it intercepts
        # __tls_get_addr in programs with many threads (Qt's), so that interception is off.
        list(APPEND env "ASAN_OPTIONS=allocator_may_return_null=1:intercept_tls_get_addr=0")
        # The font library keeps an allocation for the process's life when the settings folder
        # (each test's own, named after it) has a long path; that is no finding in the suite.
        list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
    endif()
    set(${var} "${env}" PARENT_SCOPE)
endfunction()
