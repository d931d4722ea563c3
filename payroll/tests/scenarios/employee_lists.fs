# The employee lists over the seven records of employees_made.fsi: the
# list on the screen (every record, OPEN slot included, by record number;
# each press adds the whole list again), the list on paper and the
# employee data printout line for line, and both printouts and the screen
# over an empty "Payroll.dat".
include ../fixtures/employees_made.fsi

# 1. The list on the screen: rows of 130 characters.
menu Form1 "&Reports" "Employee lists "
expect formcaption Form51 "Employee Lists "
expect count list Form51.List1 "0"
click Form51.cmdScreen
expect list Form51.List1
HANNA VOGEL           7 BIRCH LANE           AUSTIN TX 78702             001                                                      
OPEN                                                                     002                                                      
MARCO DIAZ                                                               003                                                      
OLGA PETROVA                                                             004                                                      
TOM REED                                                                 005                                                      
CHRISTOPHER LANE      15 ELM CT              ROUND ROCK TX 78664         006                                                      
CHRISTOPHER LONGMAN   88 OAK ST              ROUND ROCK TX 78664         007                                                      
end
click Form51.cmdScreen
expect count list Form51.List1 "14"
expect tail 7 list Form51.List1
HANNA VOGEL           7 BIRCH LANE           AUSTIN TX 78702             001                                                      
OPEN                                                                     002                                                      
MARCO DIAZ                                                               003                                                      
OLGA PETROVA                                                             004                                                      
TOM REED                                                                 005                                                      
CHRISTOPHER LANE      15 ELM CT              ROUND ROCK TX 78664         006                                                      
CHRISTOPHER LONGMAN   88 OAK ST              ROUND ROCK TX 78664         007                                                      
end
# The ribbon does nothing; the two buttons turn bold under the mouse.
click Form51.SSRibbon8
expect count list Form51.List1 "14"
expect log
end
hover Form51.cmdScreen
expect font Form51.cmdScreen "10 bold"
leave Form51.cmdScreen
expect font Form51.cmdScreen "10"
hover Form51.cmdPrint
expect font Form51.cmdPrint "10 bold"
leave Form51.cmdPrint
expect font Form51.cmdPrint "10"

# 2. The list on paper: the title in bold, each record under the heading
# followed by a rule (181 dashes, cut at the page's edge).
click Form51.cmdPrint
expect jobs "1"
expect log
print PRINT-OUT OF EMPLOYEES AS OF 05-22-2026 (1 page)
end
expect job


                     PRINT-OUT OF EMPLOYEES AS OF 05-22-2026

          NAME           |         ADDRESS              |    CITY STATE ZIP            |EMP #
------------------------------------------------------------------------------------------------
HANNA VOGEL              |7 BIRCH LANE                  |AUSTIN TX 78702               |001
------------------------------------------------------------------------------------------------
OPEN                     |                              |                              |002
------------------------------------------------------------------------------------------------
MARCO DIAZ               |                              |                              |003
------------------------------------------------------------------------------------------------
OLGA PETROVA             |                              |                              |004
------------------------------------------------------------------------------------------------
TOM REED                 |                              |                              |005
------------------------------------------------------------------------------------------------
CHRISTOPHER LANE         |15 ELM CT                     |ROUND ROCK TX 78664           |006
------------------------------------------------------------------------------------------------
CHRISTOPHER LONGMAN      |88 OAK ST                     |ROUND ROCK TX 78664           |007
------------------------------------------------------------------------------------------------
end
menu Form51 "&Help"
expect log
help EmployeeList.htm in PayHelp
end
click Form51.ExitButton
expect forms
Form1
end

# 3. The employee data printout: the stored employee number (0 for the
# OPEN slot), the name cut to 17, the printed numbers; the heading and
# rows in 7 points, the rules of 197 dashes cut at the page's edge.
menu Form1 "&Reports" "Print employee data"
expect formcaption Form62 "Payroll Employee Data"
click Form62.Command1
expect jobs "2"
expect job


               PRINT-OUT OF EMPLOYEE DATA AS OF 05-22-2026


Number  Name                 Address           City                  SS #       Married  Active   Exemp.    Rate    OT.Rate
-----------------------------------------------------------------------------------------------------------------------------------------
 1    HANNA VOGEL        7 BIRCH LANE         AUSTIN TX 78702        412-55-0193   S       Y         1        18        27
 0    OPEN                                                                                           0        0         0
 3    MARCO DIAZ                                                                   M       Y         3        22.4      33.6
 4    OLGA PETROVA                                                                 E       Y         0        15        22.5
 5    TOM REED                                                                     S       Y         0        10        15
 6    CHRISTOPHER LANE   15 ELM CT            ROUND ROCK TX 78664    530-11-1357   M       Y         2        20        30
 7    CHRISTOPHER LONGM  88 OAK ST            ROUND ROCK TX 78664    530-11-2468   M       Y         2        21.75     32.625
-----------------------------------------------------------------------------------------------------------------------------------------
end
menu Form62 "&Help"
expect log
print PRINT-OUT OF EMPLOYEE DATA AS OF 05-22-2026 (1 page)
help PrintEmployData.htm in PayHelp
end
click Form62.Command2
expect forms
Form1
end

# 4. An empty "Payroll.dat": the screen adds nothing; each printout holds
# its title, heading and rules, the data printout's two rules on one line.
bytes Payroll.dat ""
menu Form1 "&Reports" "Employee lists "
click Form51.cmdScreen
expect count list Form51.List1 "0"
click Form51.cmdPrint
expect job


                     PRINT-OUT OF EMPLOYEES AS OF 05-22-2026

          NAME           |         ADDRESS              |    CITY STATE ZIP            |EMP #
------------------------------------------------------------------------------------------------
end
menu Form1 "&Reports" "Print employee data"
click Form62.Command1
expect job


               PRINT-OUT OF EMPLOYEE DATA AS OF 05-22-2026


Number  Name                 Address           City                  SS #       Married  Active   Exemp.    Rate    OT.Rate
-----------------------------------------------------------------------------------------------------------------------------------------
end
expect messages
end
