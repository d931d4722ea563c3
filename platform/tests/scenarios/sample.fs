# The example of the README: typing, Enter, a message, a list, a print job.
today 12-17-2026
start bare
show Sample
expect focus "Sample.Text1"
type Sample.Text1 "abc"
expect text Sample.Text1 "ABC"
key Sample.Text1 Enter
expect messages
Sample Query: You typed ABC
end
expect focus "Sample.Text2"
expect list Sample.List1
ABC
end
click Sample.Command1
expect job
LIST OF SAMPLE ROWS
    ABC             3
end
