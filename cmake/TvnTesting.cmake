# tvn_add_gtest(<name> SOURCES <files...> [LIBS <targets...>] [QT_MAIN])
#
# One GoogleTest executable per area. QT_MAIN links a main() that creates a QApplication
# first, for tests that need widgets, fonts or pixmaps; the platform plugin is offscreen.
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
    set(test_env "QT_QPA_PLATFORM=offscreen;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    if(TVN_SANITIZE)
        # Readers of damaged input catch a failed huge allocation; the sanitizer must let it fail.
        list(APPEND test_env "ASAN_OPTIONS=allocator_may_return_null=1")
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${test_env}")
endfunction()
