# The edition switch both ways, as far as the USA program goes: "Run World
# Version" writes "Y", starts Corvex8I01 and closes; a later start of the
# USA program hands over at once, without reading its run options; the
# World program starts as itself on its own run options and "Run USA
# Version" writes "N" and starts Corvex8, which then runs itself.
start
print log
mousedown RunInternational
expect bytes WhichVersion.DAT "Y\r\n"
expect log "start Corvex8I01 maximized without waiting in ."
expect forms
end

# Corvex8 again, with run options it could not read: it hands over at once.
bytes SYSRUN.DAT ""
start
expect forms
end
expect messages
end
expect bytes WhichVersion.DAT "Y\r\n"
print log

# The World program: its own menu on its own run options.
bytes SYSRUN.DAT " 1 \r\nY\r\nN\r\nY\r\n"
program world
start
expect forms
Form1
end
expect caption Form1.RunUSAVersion "Run USA Version"
expect exists SYSRUNI01.DAT "yes"
expect exists HEADINGSI01.dat "yes"
expect bytes WhichVersion.DAT "Y\r\n"
print log
hover RunUSAVersion
print control RunUSAVersion
leave RunUSAVersion
mousedown RunUSAVersion
expect bytes WhichVersion.DAT "N\r\n"
expect log "start Corvex8 maximized without waiting in ."
expect forms
end

# Corvex8 now runs itself; a lower-case y does not hand over either.
program usa
start
expect forms
Form1
end
bytes WhichVersion.DAT "y\r\n"
start
expect forms
Form1
end
