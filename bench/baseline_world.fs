# The baseline of the World program's scripts: the driver starts
# Corvex8I01, which does nothing more.
program world
today 12-17-2026
start
