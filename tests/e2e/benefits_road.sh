#!/usr/bin/env bash
# The road of one typical use of benefits in a real terminal: the earner's data, the wages of
# 1951 to 1991 typed year by year (0 for 1951, ENTER for the ceiling of every later year), DONE,
# the save, CALCULATE, PRINT and EXIT. Checks the benefit on the screen and the bytes of the wage
# file and of the report. Usage: benefits_road.sh PATH_TO_BENEFITS
set -euo pipefail
program=$(realpath "${1:?path to the benefits program}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
e2e_require_tmux
e2e_init

work="$E2E_DIR/work"
mkdir "$work"
cd "$work"
e2e_start road 80 25 xterm-256color bash -c 'cd "$1" && exec "$2"' road "$work" "$program"

enter() { e2e_keys road Enter; }
answer() {  # types a line and ends it
  e2e_type road "$1"
  enter
}

# The title, then the MAIN MENU.
e2e_wait_for road "Would you like to review the General Instructions? (Y/N)"
e2e_type road n
e2e_wait_for road "CALCULATE Monthly Benefit PAYMENT"

# PERSONAL DATA: any choice starts the name entry while the data are incomplete.
enter
e2e_wait_for road "RETURN TO MAIN MENU"
enter
e2e_wait_for road "Enter your last name -"
answer Smith
e2e_wait_for road "Enter your first name -"
answer John
e2e_wait_for road "Your wages data will be stored in a file named - SMITH.WAG"
e2e_wait_for road "Enter the year of your birth, ie/ 1930 -"
answer 1930
e2e_wait_for road "Enter the current year, ie/ 199X -"
answer 1992
e2e_wait_row road 11 "JOHN SMITH"
enter  # RETURN TO MAIN MENU

# WAGE MENU, INITIAL ENTRY.
e2e_wait_for road "CALCULATE Monthly Benefit PAYMENT"
e2e_keys road Down Enter
e2e_wait_for road "INITIAL ENTRY of WAGE DATA"
e2e_keys road Down Down Enter
e2e_wait_for road "Enter (Y/N) -"
answer Y
e2e_wait_for road "to display your Wage Table."
e2e_keys road Space
e2e_wait_row road 24 "^ 1951 +FICA Limit +3600 +Enter Wages or ENTER -"
answer 0
for year in $(seq 1952 1991); do
  e2e_wait_row road 24 "^ $year +FICA Limit "
  enter
done
e2e_wait_row road 24 "^ 1992 +FICA Limit +55866 +Enter Wages or ENTER -"
answer DONE
e2e_wait_for road "Is this data correct? (Y/N)"
answer Y
e2e_wait_for road "SHOW WAGE DATA as previously entered"

# The wage file: 1950, 1951 (0), the ceilings of 1952 to 1991, then zeros to 2050, CR LF each.
expected_wages="$E2E_DIR/SMITH.WAG.expected"
{
  printf '0\r\n0\r\n'
  for wage in 3600 3600 3600 4200 4200 4200 4200 4800 4800 4800 4800 4800 4800 4800 6600 6600 \
    7800 7800 7800 7800 9000 10800 13200 14100 15300 16500 17700 22900 25900 29700 32400 35700 \
    37800 39600 42000 43800 45000 48000 51300 53400; do
    printf '%s\r\n' "$wage"
  done
  for year in $(seq 1992 2050); do printf '0\r\n'; done
} >"$expected_wages"
cmp "$expected_wages" SMITH.WAG || e2e_fail "SMITH.WAG differs from the wages typed"

# CALCULATE.
enter  # RETURN TO MAIN MENU
e2e_wait_for road "CALCULATE Monthly Benefit PAYMENT"
e2e_keys road Down Down Enter
e2e_wait_for road "SOCIAL SECURITY MONTHLY BENEFIT PAYMENTS"
e2e_wait_row road 7 "^ {29}Earned by JOHN SMITH$"
e2e_wait_row road 9 "normal retirement age of -  65 *$"
e2e_wait_row road 11 "^ {25}Dollars per month = \\$  1067 *$"
e2e_wait_for road "Press any key to continue"
e2e_keys road Space

# PRINT Report.
e2e_wait_for road "CALCULATE Monthly Benefit PAYMENT"
e2e_keys road Down Down Down Enter
e2e_wait_for road "Is printer ready? (Y/N) -"
answer y
e2e_wait_for road "Report written to SMITH.PRN"
expected_report="$E2E_DIR/SMITH.PRN.expected"
sed 's/$/\r/' >"$expected_report" <<'REPORT'




                QUIRVALE REPORT

                      Prepared for JOHN SMITH
                      Born in year  1930 

Social Security Monthly Benefit Payment for insured = $ 1067 

This report uses the program version dated  1992 
The current year is                         1992 

The annual inflation rate since 1992 was 0 per cent / year.



                        WAGES INPUT DATA

 YEAR AMOUNT   YEAR AMOUNT    YEAR AMOUNT    YEAR AMOUNT    YEAR AMOUNT

 1951  0       1971  7800     1991  53400    2011  0        2031  0 
 1952  3600    1972  9000     1992  0        2012  0        2032  0 
 1953  3600    1973  10800    1993  0        2013  0        2033  0 
 1954  3600    1974  13200    1994  0        2014  0        2034  0 
 1955  4200    1975  14100    1995  0        2015  0        2035  0 
 1956  4200    1976  15300    1996  0        2016  0        2036  0 
 1957  4200    1977  16500    1997  0        2017  0        2037  0 
 1958  4200    1978  17700    1998  0        2018  0        2038  0 
 1959  4800    1979  22900    1999  0        2019  0        2039  0 
 1960  4800    1980  25900    2000  0        2020  0        2040  0 
 1961  4800    1981  29700    2001  0        2021  0        2041  0 
 1962  4800    1982  32400    2002  0        2022  0        2042  0 
 1963  4800    1983  35700    2003  0        2023  0        2043  0 
 1964  4800    1984  37800    2004  0        2024  0        2044  0 
 1965  4800    1985  39600    2005  0        2025  0        2045  0 
 1966  6600    1986  42000    2006  0        2026  0        2046  0 
 1967  6600    1987  43800    2007  0        2027  0        2047  0 
 1968  7800    1988  45000    2008  0        2028  0        2048  0 
 1969  7800    1989  48000    2009  0        2029  0        2049  0 
 1970  7800    1990  51300    2010  0        2030  0        2050  0 
REPORT
cmp "$expected_report" SMITH.PRN || e2e_fail "SMITH.PRN differs from the expected report"

# EXIT to DOS: the farewell stays on the screen and the program ends normally.
e2e_wait_for road "CALCULATE Monthly Benefit PAYMENT"
e2e_keys road Up Enter
e2e_wait_for road "Thank you for using the QUIRVALE."
e2e_wait_for road "You have now been returned to the DOS command level."
status=$(e2e_wait_exit road 10)
[ "$status" = 0 ] || e2e_fail "benefits ended with status $status"
ls -A >"$E2E_DIR/files"
[ "$(cat "$E2E_DIR/files")" = "$(printf 'SMITH.PRN\nSMITH.WAG')" ] || e2e_fail "unexpected files: $(cat "$E2E_DIR/files")"
echo "benefits road: PASS"
