# The baseline: the driver starts the program, which does nothing more.
today 12-17-2026
start
