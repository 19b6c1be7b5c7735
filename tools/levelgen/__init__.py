"""Makes level files from recipes: see docs/levelgen.md."""
