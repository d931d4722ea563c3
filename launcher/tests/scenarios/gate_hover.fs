# The pointer over a ball plays its sound and makes that ball's group
# caption blink until it leaves; twice in a row, twice. The way back's
# caption is 9.75 points until first touched, then 12 over it and 10 after.
include ../fixtures/gate_at_start.fsi
start
print log
hover Form99.SSRibbon8
expect log
sound SBDRPITM.WAV
end
expect control Form99.ribTravelVia(5)
Ribbon ribTravelVia(5) text="" caption="Processing" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
# Only the ball's own caption blinks.
expect control Form99.ribTravelVia(4)
Ribbon ribTravelVia(4) text="" caption="Databases" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=0 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon8
expect control Form99.ribTravelVia(5)
Ribbon ribTravelVia(5) text="" caption="Processing" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=0 tab=0 lamp=0 picture=
end
hover Form99.SSRibbon8
expect control Form99.ribTravelVia(5)
Ribbon ribTravelVia(5) text="" caption="Processing" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon8
expect log
sound SBDRPITM.WAV
end
# Help's caption is the larger one.
hover Form99.SSRibbon6
expect control Form99.ribTravelVia(8)
Ribbon ribTravelVia(8) text="" caption="Help" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon6
expect control Form99.ribTravelVia(8)
Ribbon ribTravelVia(8) text="" caption="Help" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=0 tab=0 lamp=0 picture=
end
# Every ball blinks the caption of its own group.
hover Form99.SSRibbon1
expect control Form99.ribTravelVia(3)
Ribbon ribTravelVia(3) text="" caption="Buy inventory" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon1
hover Form99.SSRibbon2
expect control Form99.ribTravelVia(6)
Ribbon ribTravelVia(6) text="" caption="Reports" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon2
hover Form99.SSRibbon3
expect control Form99.ribTravelVia(0)
Ribbon ribTravelVia(0) text="" caption="Accounting" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon3
hover Form99.SSRibbon4
expect control Form99.ribTravelVia(1)
Ribbon ribTravelVia(1) text="" caption="Options" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon4
hover Form99.SSRibbon5
expect control Form99.ribTravelVia(7)
Ribbon ribTravelVia(7) text="" caption="Sell items" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon5
hover Form99.SSRibbon7
expect control Form99.ribTravelVia(4)
Ribbon ribTravelVia(4) text="" caption="Databases" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon7
hover Form99.SSRibbon9
expect control Form99.ribTravelVia(2)
Ribbon ribTravelVia(2) text="" caption="Fax Invoice" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=3 tab=0 lamp=0 picture=
end
leave Form99.SSRibbon9
expect control Form99.ribTravelVia(2)
Ribbon ribTravelVia(2) text="" caption="Fax Invoice" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=0 tab=0 lamp=0 picture=
end
# The way back to the menu.
expect control Form99.RefreshRibbon
Ribbon RefreshRibbon text="" caption="Use Corvex8 Interface" value=0 visible=1 shown=1 enabled=1 locked=0 font=9.75b marquee=0 tab=0 lamp=0 picture=
end
hover Form99.RefreshRibbon
expect control Form99.RefreshRibbon
Ribbon RefreshRibbon text="" caption="Use Corvex8 Interface" value=0 visible=1 shown=1 enabled=1 locked=0 font=12b marquee=0 tab=0 lamp=0 picture=
end
leave Form99.RefreshRibbon
expect control Form99.RefreshRibbon
Ribbon RefreshRibbon text="" caption="Use Corvex8 Interface" value=0 visible=1 shown=1 enabled=1 locked=0 font=10b marquee=0 tab=0 lamp=0 picture=
end
expect forms
Form99
end
