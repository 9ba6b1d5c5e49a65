enable_testing()
include(GoogleTest)
add_precompiled_headers(precompiled_tests <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gtest)

file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support})
target_link_libraries(test_support PUBLIC engine GTest::gtest)
target_precompile_headers(test_support REUSE_FROM precompiled_tests)

# One program per folder of tests. CTest runs each test in a process of its own, labelled with the program's name.
function(add_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE test_support ${ARGN})
        target_precompile_headers(${name} REUSE_FROM precompiled_tests)
        add_dependencies(${name} content)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES LABELS ${name})
    endif()
endfunction()

add_tests(engine_tests engine PkgConfig::SERVER)
add_tests(maker_base_tests maker/base standins)
add_tests(maker_analytics_tests maker/analytics standins)
add_tests(maker_club_tests maker/club standins)
add_tests(maker_ads_tests maker/ads standins)
add_tests(standins_tests standins standins)
add_tests(game_foundation_tests game/foundation game_foundation)
add_tests(game_hub_tests game/hub game_hub)
add_tests(game_claw_tests game/claw game_claw)
add_tests(bake_tests tools/bake baking)
add_tests(content_tests content game_hub game_claw)
add_tests(play_tests play driver)

add_test(NAME App.RunsInAWindowAndEndsCleanly COMMAND bash ${CMAKE_SOURCE_DIR}/tests/app/window_test.sh $<TARGET_FILE:pombles>)
add_test(NAME Bench.RefusesToRunAwayFromItsContent COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/bench_away_test.sh
    $<TARGET_FILE:bench>)
