# The Main Gate's opening, stepped second by second on virtual time: the
# ovals appear from the outermost in, a green light travels once clockwise
# around the balls and stays on Help, the red star appears at 7 s, and
# nothing changes at 10 s or 11 s.
include ../fixtures/gate_at_start.fsi
start
expect forms
Form99
end
expect caption Form99.RefreshRibbon "Use Corvex8 Interface"
expect log
caps on
sound newemail.WAV
end
# At load: every ball red, the ovals and the red star hidden, the captions shown.
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect visible Form99.Shape1(0) "no"
expect visible Form99.Shape1(1) "no"
expect visible Form99.Shape1(2) "no"
expect visible Form99.Shape1(3) "no"
expect visible Form99.Shape1(4) "no"
expect visible Form99.Shape1(5) "no"
expect visible Form99.SSRibbon16 "no"
expect visible Form99.SSRibbon17 "no"
expect caption Form99.ribTravelVia(0) "Accounting"
expect caption Form99.ribTravelVia(1) "Options"
expect caption Form99.ribTravelVia(2) "Fax Invoice"
expect caption Form99.ribTravelVia(3) "Buy inventory"
expect caption Form99.ribTravelVia(4) "Databases"
expect caption Form99.ribTravelVia(5) "Processing"
expect caption Form99.ribTravelVia(6) "Reports"
expect caption Form99.ribTravelVia(7) "Sell items"
expect caption Form99.ribTravelVia(8) "Help"
expect visible Form99.ribTravelVia(0) "yes"
expect visible Form99.ribTravelVia(8) "yes"
advance 999
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect visible Form99.Shape1(0) "no"
# 1 s: Buy inventory lit.
advance 1
expect visible Form99.Shape1(0) "yes"
expect visible Form99.Shape1(1) "no"
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 2 s: Databases lit, Buy inventory red.
advance 1000
expect visible Form99.Shape1(1) "yes"
expect visible Form99.Shape1(3) "no"
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 3 s: Processing lit, Databases red.
advance 1000
expect visible Form99.Shape1(3) "yes"
expect visible Form99.Shape1(4) "no"
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 4 s: Fax Invoice lit, Processing red.
advance 1000
expect visible Form99.Shape1(4) "yes"
expect visible Form99.Shape1(5) "no"
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 5 s: Options lit, Fax Invoice red.
advance 1000
expect visible Form99.Shape1(5) "yes"
expect visible Form99.Shape1(2) "no"
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 6 s: Accounting lit, Options red.
advance 1000
expect visible Form99.Shape1(2) "yes"
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect visible Form99.SSRibbon16 "no"
# 7 s: Reports lit, Accounting red.
advance 1000
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect visible Form99.SSRibbon16 "yes"
# 8 s: Sell items lit, Reports red.
advance 1000
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 9 s: Help lit, Sell items red.
advance 1000
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
# 10 s and 11 s: nothing changes; only Help stays green.
advance 1000
advance 1000
advance 60000
expect control Form99.SSRibbon1
Ribbon SSRibbon1 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon2
Ribbon SSRibbon2 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon3
Ribbon SSRibbon3 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon4
Ribbon SSRibbon4 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon5
Ribbon SSRibbon5 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon6
Ribbon SSRibbon6 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-green
end
expect control Form99.SSRibbon7
Ribbon SSRibbon7 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon8
Ribbon SSRibbon8 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect control Form99.SSRibbon9
Ribbon SSRibbon9 text="" caption="" value=0 visible=1 shown=1 enabled=1 locked=0 font=8.25 marquee=0 tab=0 lamp=0 picture=ball-red
end
expect visible Form99.Shape1(0) "yes"
expect visible Form99.Shape1(1) "yes"
expect visible Form99.Shape1(2) "yes"
expect visible Form99.Shape1(3) "yes"
expect visible Form99.Shape1(4) "yes"
expect visible Form99.Shape1(5) "yes"
expect visible Form99.SSRibbon16 "yes"
expect list Form99.List1
end
expect log
end
