"""python3 tools/levelgen --recipe R.json --out Level.json [--exe build/app/chainburst]
python3 tools/levelgen --pack P.json --levels 31-200 --out-dir assets/levels [--exe ...]

Exit status: 0 every level written, 1 a level refused (the others are still written), 2 bad use."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from levelgen import cli  # noqa: E402

sys.exit(cli.main(sys.argv[1:]))
