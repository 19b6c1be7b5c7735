chainburst_bench(art_paint looks_art)
