chainburst_bench(boss_frame app_lib game_play game_bosses)
target_compile_definitions(boss_frame PRIVATE BOSS_LEVEL="${PROJECT_SOURCE_DIR}/bench/boss_level.json")
