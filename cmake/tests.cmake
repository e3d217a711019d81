enable_testing()
include(GoogleTest)

paxhaven_objects(test_support LAYER test FOLDER tests/support)
target_include_directories(test_support PUBLIC tests)

file(GLOB game_test_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} tests/*)
list(REMOVE_ITEM game_test_folders tests/allocator tests/engine tests/platform tests/scripts tests/support)

paxhaven_program(engine-tests LAYER test FOLDER tests/engine tests/platform
    LINK ${LOWER_LAYERS} test_support GTest::gtest_main)
if(game_test_folders)
    paxhaven_program(game-tests LAYER test FOLDER ${game_test_folders} LINK ${GAME} test_support GTest::gtest_main)
    # The saves of older layouts that the migration tests start from.
    target_compile_definitions(game-tests PRIVATE PAXHAVEN_SAVE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/save/migrations/fixtures")
endif()
# The sanitizers make the code several times slower: the longest unit tests replay whole game days, and the longest
# scripted games play three, for a quarter of an hour on a quiet machine and twice that when every core is busy.
if(PAXHAVEN_SANITIZERS)
    set(unit_timeout 600)
    set(play_timeout 3600)
else()
    set(unit_timeout 300)
    set(play_timeout 900)
endif()
# The main thread's heap as the allocator that the game is linked with makes it, in the builds that link one.
if(PAXHAVEN_ALLOCATOR)
    paxhaven_program(allocator-tests LIGHT_START LAYER test FOLDER tests/allocator
        LINK ${LOWER_LAYERS} test_support GTest::gtest_main)
endif()
foreach(program engine-tests game-tests allocator-tests)
    if(TARGET ${program})
        gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS unit TIMEOUT ${unit_timeout})
    endif()
endforeach()

# Linked as the game is, as its benchmarks measure the whole process's memory.
paxhaven_program(paxhaven-bench LIGHT_START FOLDER bench LINK ${GAME} benchmark::benchmark_main)
# The benchmarks of the screens fill their saves as the tests do.
target_include_directories(paxhaven-bench PRIVATE tests)
# What they measure draws on the baked content: without it the sprite sheets are missing, and the passengers'
# satisfaction loads without its states and records no thoughts.
if(TARGET baked-content)
    add_dependencies(paxhaven-bench baked-content)
endif()

if(TARGET paxhaven-check)
    add_test(NAME content COMMAND paxhaven-check)
    set_tests_properties(content PROPERTIES LABELS content)
endif()

# scripts/run answers --help without building: its text must be the game's own.
add_test(NAME run-help COMMAND bash -c
    "diff <(\"$0\" --help | sed -n '/^Positionals:/,$p') <(\"$1\" --help | sed -n '/^Positionals:/,$p')"
    ${CMAKE_SOURCE_DIR}/scripts/run $<TARGET_FILE:paxhaven>)

# The folders of src/ keep to their bands: no include from a lower band into a higher one that docs/architecture.md
# does not list, and no listed pair that no include makes. The second test tries the check on a small checkout.
add_test(NAME includes COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-includes ${CMAKE_SOURCE_DIR})
add_test(NAME includes-check COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/check_includes.sh
    ${CMAKE_SOURCE_DIR}/scripts/check-includes)
set_tests_properties(includes includes-check PROPERTIES LABELS unit TIMEOUT 60)

# A second start on the folder of a game that runs stops and says why, at once where no display shows its box.
add_test(NAME start-twice COMMAND ${CMAKE_SOURCE_DIR}/tests/launcher/start_twice.sh $<TARGET_FILE:paxhaven>)
set_tests_properties(start-twice PROPERTIES LABELS unit TIMEOUT 60)

# The terminal's interrupt key quits a game that plays, its save closed cleanly. The game draws there with the
# software renderer, whose driver, loaded at run time, keeps memory to the end that the leak checker would count: the
# test is about how the game ends, so under the sanitizers it does not look for leaks.
add_test(NAME interrupt COMMAND ${CMAKE_SOURCE_DIR}/tests/launcher/interrupt.sh $<TARGET_FILE:paxhaven>)
set_tests_properties(interrupt PROPERTIES LABELS unit TIMEOUT 90 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# Scripts named long_*.play take several game days and are left out under the sanitizers.
# A fresh build has no timings of an earlier run, and ctest would start the scripted games after the thousand unit
# tests defined before them, the longest last: each scripted game is costed above any unit test so that they start
# first, and the careers, which take minutes under the sanitizers, before all. The tutorial, which looks at each of its
# steps on three screens, and the popups, which are looked at one by one, take as long as the careers.
set(long_play_scripts busy_apron hub beauvais madeira career hangar live_controls devtools management gallery tutorial
    popups)
file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${play_scripts})
    cmake_path(GET script STEM name)
    if(NOT (PAXHAVEN_SANITIZERS AND name MATCHES "^long_"))
        add_test(NAME play.${name} COMMAND paxhaven-play ${script} --out ${CMAKE_BINARY_DIR}/play/${name})
        if(name IN_LIST long_play_scripts OR name MATCHES "^long_")
            set(cost 1000)
        else()
            set(cost 100)
        endif()
        set_tests_properties(play.${name} PROPERTIES LABELS play TIMEOUT ${play_timeout} COST ${cost})
    endif()
endforeach()

# Two hundred store purchases, each killed at a random moment between the tap and the end of its grant: each is given
# once. scripts/soak purchases runs a thousand.
if(TARGET game-tests)
    add_test(NAME shop.purchase_kills COMMAND game-tests --gtest_filter=PurchaseKills.*)
    set_tests_properties(shop.purchase_kills PROPERTIES LABELS kill TIMEOUT 300 COST 100
        ENVIRONMENT "PAXHAVEN_PURCHASE_KILLS=200;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()

# Five kills of the game at random moments of play, catch-up, upload and the journeys between Faro and Beauvais;
# scripts/soak kill runs 200.
add_test(NAME play.kill COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kill/kill.sh $<TARGET_FILE:paxhaven-play> 5
    ${CMAKE_BINARY_DIR}/play/kill)
set_tests_properties(play.kill PROPERTIES LABELS play TIMEOUT 300 COST 100)

# Five kills while the day's calendars are given and shown: no day is paid twice.
add_test(NAME play.kill_rewards COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kill/rewards.sh $<TARGET_FILE:paxhaven-play> 5
    ${CMAKE_BINARY_DIR}/play/kill_rewards)
set_tests_properties(play.kill_rewards PROPERTIES LABELS play TIMEOUT 300 COST 100)

# Five kills while the missions advance and are collected, in play and in catch-ups: nothing is paid twice. At a load
# average of 35 to 40 it took 21 to 24 s in dev, and 51 to 103 s under the sanitizers.
if(PAXHAVEN_SANITIZERS)
    set(kill_missions_timeout 400)
else()
    set(kill_missions_timeout 150)
endif()
add_test(NAME play.kill_missions COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kill/missions.sh $<TARGET_FILE:paxhaven-play> 5
    ${CMAKE_BINARY_DIR}/play/kill_missions)
set_tests_properties(play.kill_missions PROPERTIES LABELS play TIMEOUT ${kill_missions_timeout} COST 100)

# Five kills while the tutorial is followed by its highlights: each start takes it up again at its checkpoint.
add_test(NAME play.kill_tutorial COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kill/tutorial.sh $<TARGET_FILE:paxhaven-play> 5
    ${CMAKE_BINARY_DIR}/play/kill_tutorial)
set_tests_properties(play.kill_tutorial PROPERTIES LABELS play TIMEOUT 300 COST 100)

# Five kills while the migrations of an older save run: each is undone whole, and the next start runs it again.
add_test(NAME play.kill_migrations COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kill/migrations.sh
    $<TARGET_FILE:paxhaven-play> 5 ${CMAKE_BINARY_DIR}/play/kill_migrations)
set_tests_properties(play.kill_migrations PROPERTIES LABELS play TIMEOUT 300 COST 100)

# A second start of the scripted player on the data folder that the first left goes on with that game.
add_test(NAME play.continue COMMAND ${CMAKE_SOURCE_DIR}/tests/play/continue/continue.sh $<TARGET_FILE:paxhaven-play>
    ${CMAKE_BINARY_DIR}/play/continue)
set_tests_properties(play.continue PROPERTIES LABELS play TIMEOUT 300 COST 100)

# Saves of older layouts are brought up to date and played on.
add_test(NAME play.chains COMMAND ${CMAKE_SOURCE_DIR}/tests/play/chains/chains.sh $<TARGET_FILE:paxhaven-play>
    ${CMAKE_BINARY_DIR}/play/chains)
set_tests_properties(play.chains PROPERTIES LABELS play TIMEOUT 300 COST 100)

# The scripted player must refuse each of these, for the reason that its first line gives.
file(GLOB refused_scripts CONFIGURE_DEPENDS tests/play/*.refused)
foreach(script ${refused_scripts})
    cmake_path(GET script STEM name)
    file(STRINGS ${script} reason LIMIT_COUNT 1)
    string(REPLACE "# " "failed: " reason "${reason}")
    add_test(NAME play.refused.${name} COMMAND paxhaven-play ${script} --out ${CMAKE_BINARY_DIR}/play/${name})
    set_tests_properties(play.refused.${name} PROPERTIES LABELS play PASS_REGULAR_EXPRESSION "${reason}")
endforeach()
