chainburst_bench(bot_game app_lib)
