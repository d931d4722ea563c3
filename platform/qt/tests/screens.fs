# Pictures for review, made by formscript --qt on the offscreen platform:
# the sample form after some typing, and the page of its print job.
# Run from the folder that should receive them, e.g. docs/screens.
today 12-17-2026
start
show Sample
type Sample.Text1 "abc"
key Sample.Text1 Enter
type Sample.Text1 "defg"
key Sample.Text1 Enter
expect list Sample.List1
ABC
ABCDEFG
end
select Sample.List1 1
type Sample.Text2 "second box"
click Sample.Check2
tab Sample.SSTab1 1
type Sample.Text3 "12345"
type Sample.Text5 "A fixed-pitch box that wraps at twelve"
click Sample.Option2
hover Sample.Command1
screenshot Sample sample.png
click Sample.Command1
expect job
LIST OF SAMPLE ROWS
    ABC             3
    ABCDEFG         7
end
render printjob.pdf printjob.png
