# tvn_add_gtest(<name> SOURCES <files...> [LIBS <targets...>] [QT_MAIN])
#
# One GoogleTest executable per area. QT_MAIN links a main() that creates a QApplication
# first, for tests that need widgets, fonts or pixmaps; the platform plugin is offscreen.
#
# Every discovered test runs with the environment below: no display and no sound device for Qt
# and SDL, a settings folder inside the build, and in sanitizer builds an allocator that lets a huge allocation fail, as readers of
# damaged input expect it to. The environment is a list, and the discovery's PROPERTIES argument
# splits lists into separate words (only the first variable would arrive), so it is set by a
# CTest script that runs after the discovered tests are known and names the whole list at once.
function(tvn_add_gtest name)
    cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        AUTOMOC ON)
    if(ARG_QT_MAIN)
        target_link_libraries(${name} PRIVATE tvn_gtest_qtmain)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBS})
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        DISCOVERY_TIMEOUT 60)

    tvn_test_environment(test_env)
    set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${env_script}
        "if(${name}_TESTS)\n"
        "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${test_env}]==])\n"
        "endif()\n")
    # Included by CTest after the discovered tests' own script, which sets <name>_TESTS.
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# The environment of every test, as one CMake list in <var>. The user's settings folder is one
# of the build's own, so that what the tests save through the real main window (the recent
# project list among it) never lands in the settings of the user who runs them.
function(tvn_test_environment var)
    set(env "QT_QPA_PLATFORM=offscreen;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    list(APPEND env "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config")
    if(TVN_SANITIZE)
        # Readers of damaged input catch a failed huge allocation, so the sanitizer must let it
        # fail. The leak checker's thread tracer crashes on this glibc when it intercepts
        # __tls_get_addr in programs with many threads (Qt's), so that interception is off.
        list(APPEND env "ASAN_OPTIONS=allocator_may_return_null=1:intercept_tls_get_addr=0")
    endif()
    set(${var} "${env}" PARENT_SCOPE)
endfunction()
