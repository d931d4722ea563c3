#!/usr/bin/env bash
# The benchmark: scripts/bench.sh [N] [RUNS]
#
# Generates a data folder of N customers, N vendors (three open items
# each) and N items, with the ledger, invoices and payments that go with
# them (default N 10000), and one of N/10 (at least 10), then runs each script of bench/
# against both, RUNS times (default 11). Each run of a script follows a
# run of the baseline (the driver starting the program, which then does
# nothing: bench/baseline.fs); at N/10, whose times are small, three such
# pairs are run each time. Then tools/readfiles reads the files the screen
# reads, each with one open and one read, and reports the time of the
# reading alone: the least a screen over those files could take. It
# prints one table: the median of each screen's milliseconds less those of
# the baseline run before it, at N/10 and at N; the median time to read
# its files once at N; the ratio of the two at N; and the growth from N/10
# to N (times and reads under 1 ms count as 1 ms in both); a row over its
# target (kindOf below: a walk over every file over 3 times its read, a
# one-record step over 100 ms or over 30 ms and twice its small time, any
# other screen over 10 times its read) is marked in its last column, and
# the marked rows are counted under the table. The growth is shown, not
# held to a target: past the size of the machine's caches a walk grows
# faster than its files, and its read grows with it. The last rows are the starts
# of Corvex8 and Corvex8I01 on the offscreen platform to their first
# windows, whole (from the process start, no baseline taken off). A script
# of the World program (a line "program world") follows a run of the World
# baseline (bench/baseline_world.fs) instead.
#
# Each script checks its result (row counts, first and last rows, the
# files it writes, against the facts gendata works out from the files it
# wrote), so a fast wrong answer fails the benchmark. Those checks run
# once for each script and folder, in a run of their own before the timed
# ones and not timed; the timed runs skip them (formscript --no-checks,
# under which the program keeps no print jobs either, as the programs
# do). The program's first
# start on each folder is not timed (it lays down what an installation
# would); after it the folders stay as they are: the files that a script
# marked as writing changed are put back from a copy after each run (and
# the files it made removed), and a file changed by any other script fails
# the benchmark. Nothing is timed against a limit here.
set -euo pipefail
trap 'echo "bench: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
here=$(cd "$(dirname "$0")/.." && pwd)
N=${1:-10000}
RUNS=${2:-11}
build=${BENCH_BUILD:-$here/build}
case "$N$RUNS" in *[!0-9]*) echo "usage: scripts/bench.sh [N] [RUNS]" >&2; exit 2 ;; esac
if (( N < 10 || N > 32767 || RUNS < 1 )); then
  echo "bench: N is 10 to 32767, RUNS at least 1" >&2
  exit 2
fi
# The small folder holds N/10, but never fewer than 10 records (the data
# every script needs: a customer and a vendor with exceptions, an item low
# on stock, an invoice to recall); below N = 100 both columns are of one
# folder of N.
small=$(( N / 10 < 10 ? 10 : N / 10 ))
(( small > N )) && small=$N
sizes=("$small")
(( small < N )) && sizes+=("$N")

# The programs, built when needed.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(gendata formscript_headless readfiles)
withQt=no
if grep -q '^CORVEX_WITH_QT:BOOL=ON' "$build/CMakeCache.txt"; then
  targets+=(Corvex8 Corvex8I01)
  withQt=yes
fi
cmake --build "$build" -j"${BENCH_JOBS:-4}" --target "${targets[@]}" >/dev/null
gendata=$build/tools/gendata/gendata
formscript=$build/tools/formscript/formscript_headless  # the driver without Qt: its start carries no Qt
readfiles=$build/tools/readfiles/readfiles
corvex8=$build/apps/Corvex8
corvex8i01=$build/apps/Corvex8I01

work=$(mktemp -d "${TMPDIR:-/tmp}/corvex-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The benchmarks: script, the files it reads (for readfiles; from the data
# folder, globs allowed), whether it writes (its files are put back after
# each run), its row in the table.
benches=(
  "customer_list_alpha|Customer.dat|-|customer list, alpha order, on screen"
  "customer_list_number|Customer.dat|-|customer list, number order, on screen"
  "customer_list_printed|Customer.dat|-|customer list printed (alpha)"
  "vendor_list|VENDOR.dat|-|vendor list, alpha order, on screen"
  "customer_sort_state|Customer.dat|-|customer sort by state, on screen"
  "customer_sort_state_printed|Customer.dat|-|customer sort by state, printed"
  "add_name_query|Customer.dat|-|Add page name query (absent, then present)"
  "add_customer|Customer.dat|writes|Add page: one customer added"
  "change_lookup|Customer.dat|-|Change page alpha look-up, one key"
  "item_lookup|Item.dat|-|item screen look-up by number (Form76)"
  "items_list|Item.dat|-|items list, on screen (Form13)"
  "items_list_printed|Item.dat|-|items list printed (Form13)"
  "item_search|Item.dat|-|item search and low stock printed (Form82)"
  "price_list|Item.dat|-|price list printed, regular (Form74)"
  "inventory_centre|Item.dat Item.Txt|-|inventory centre and one part list (Form60)"
  "price_exception_pick|Customer.dat Item.dat|-|price exceptions, customer pick (Form6)"
  "price_exception_report|Customer.dat custwks/*|-|price exception report, all (Form72)"
  "chart_of_accounts|Gl.dat|writes|chart of accounts, on screen (Form67)"
  "transaction_register|GLTRANS.DAT|-|transaction register, on screen (Form66)"
  "profit_and_loss|Gl.dat GLTRANS.DAT|-|profit and loss, on screen (Form68)"
  "balance_sheet|Gl.dat GLTRANS.DAT Item.dat|-|balance sheet, on screen (Form69)"
  "general_journal|Gl.dat GLTRANS.DAT|writes|general journal, one entry (Form70)"
  "month_close|Gl.dat GLTRANS.DAT|writes|month close (Form71)"
  "expense_tracker|Gl.dat Expenses.Dat|-|expense tracker opening (Form62)"
  "invoice_item_lookup|Customer.dat Item.dat|writes|invoice item page, one look-up (Form22)"
  "invoice_process|Customer.dat Item.dat Gl.dat GLTRANS.DAT INVOICE.DAT|writes|invoice of 24 lines processed (Form8)"
  "payment|Customer.dat Gl.dat GLTRANS.DAT|writes|payment: pick and one posted (Form19)"
  "payment_log|PAYDATA.DAT|-|payment log, on screen (Form18)"
  "ar_ledger|Customer.dat actsrec/*.mon|-|A/R ledger of a month printed, all (Form5)"
  "past_due|Customer.dat actsrec/*.mon|-|past-due report by range, all (Form5)"
  "ar_totals|Customer.dat actsrec/*.mon custhist/*|-|A/R totals on screen (Form5)"
  "customer_balances|SortAlphaDat.Dat Customer.dat actsrec/*.mon|-|customer balances, on screen (Form43)"
  "screen_statement|Customer.dat|-|statement on screen, one customer (Form21)"
  "print_statements|SortAlphaDat.Dat HEADINGS.DAT Customer.dat actsrec/*.mon|-|statements printed, all (Form45)"
  "purge_paid|Customer.dat actsrec/*.mon|writes|purge of paid invoices, all (Form2)"
  "open_item_correction|Customer.dat|writes|correction of one open item (Form38)"
  "invoice_customer_pick|Customer.dat|writes|invoice customer pick by letter (Form20)"
  "customer_open_items|Customer.dat|writes|customer's open items (Form46)"
  "invoice_recall|INVOICE.DAT|-|invoice recall list and one reprint (Form28)"
  "saved_invoices|INVPRINT.DAT|-|saved invoices list (Form53)"
  "invoice_transactions|INVOICE.DAT|-|invoice transactions list (Form30)"
  "ap_vendor_load|VENDOR.dat vendors/1.ven|-|A/P payments, a vendor of 1000 items (Form9)"
  "ap_payment|VENDOR.dat vendors/1.ven Gl.dat GLTRANS.DAT|writes|A/P payment posted (Form9)"
  "ap_monthly_processing|VENDOR.dat vendors/*.ven|writes|A/P monthly processing, all (Form59)"
  "vendor_balances|SortAlphaDat.Dat VENDOR.dat vendors/*.ven|-|vendor balances, on screen (Form44)"
  "vendor_balances_printed|SortAlphaDat.Dat VENDOR.dat vendors/*.ven|-|vendor balances printed (Form44)"
  "ap_ledger|VENDOR.dat POPRINT.DAT vendors/*.ven|-|A/P ledger of a month printed, all (Form16)"
  "ap_past_due|VENDOR.dat vendors/*.ven|-|A/P past-due report by range, all (Form16)"
  "ap_totals|VENDOR.dat POPRINT.DAT vendors/*.ven|-|A/P totals on screen (Form16)"
  "ap_due_dates|VENDOR.dat vendors/*.ven|-|A/P due dates on screen, all (Form36)"
  "ap_due_dates_printed|VENDOR.dat vendors/*.ven|-|A/P due dates printed, all (Form36)"
  "po_alpha_list|VENDOR.dat|-|PO vendors of a letter, one clicked (Form10)"
  "po_item_lookup|Item.dat VENDOR.dat|-|PO item page, one look-up (Form24)"
  "po_saved_order|Item.dat VENDOR.dat|writes|saved PO of 24 rows opened (Form10)"
  "cash_purchases_open|VENDOR.dat VendorCashPurch.Dat|-|vendor cash purchases opened (Form55)"
  "cash_purchase_itemised|VENDOR.dat VendorCashPurch.Dat Item.dat Gl.dat GLTRANS.DAT|writes|cash purchase of 24 lines posted (Form55)"
  "cash_log_delete|VENDOR.dat VendorCashPurch.Dat|writes|cash purchase log, one entry deleted (Form55)"
  "cash_log_printed|VENDOR.dat VendorCashPurch.Dat|-|cash purchase log printed (Form55)"
  "employees_open|Payroll.dat|-|payroll Employees screen opened (Form79)"
  "employee_add|Payroll.dat FPAYTAX.DAT PAYTAX.DAT|writes|payroll Employees: one added (Form79)"
  "employee_change|Payroll.dat FPAYTAX.DAT|writes|payroll Employees: Change pick and save"
  "sales_close_monthly|Item.dat|writes|monthly sales close (Form63)"
  "sales_close_yearly|Item.dat Customer.dat custhist/* VENDOR.dat|writes|yearly sales close, every file (Form63)"
  "company_item_history|SYSRUN.DAT Item.dat|-|company item history printed, all (Form29)"
  "vendor_purchase_history|VENDOR.dat|-|vendor purchase history printed, all (Form33)"
  "world_add_name_query|CustomerI01.dat|-|World Add page name query (Form75)"
  "world_add_customer|CustomerI01.dat|writes|World Add page: one customer added (Form75)"
  "po_unprocessed|POPRINT.DAT|-|unprocessed POs, on screen (Form25)"
  "po_unprocessed_printed|POPRINT.DAT|-|unprocessed POs printed (Form25)"
  "po_deposits_printed|POPRINT.DAT|-|PO deposits printed (Form25)"
  "po_print_save|VENDOR.dat Item.dat POPRINT.DAT Gl.dat GLTRANS.DAT|writes|PO of one line printed and saved (Form10)"
  "po_receive|POPRINT.DAT VENDOR.dat vendors/*.ven Item.dat Gl.dat GLTRANS.DAT|writes|PO received, every vendor purged (Form10)"
  "cost_exceptions_listing|VENDOR.dat Item.dat vendwks/*|-|vendor cost exceptions, one vendor listed (Form17)"
  "items_on_order_search|POPRINT.DAT porders/*|-|search for items on order, one item (Form49)"
  "items_on_order_printed|POPRINT.DAT porders/*|-|items on order printed, all (Form49)"
  "cost_exception_display|Item.dat VENDOR.dat vendwks/*|-|item cost exceptions at every vendor (Form50)"
  "cost_exceptions_printed|VENDOR.dat vendwks/*|-|cost exceptions of every vendor printed (Form50)"
  "employee_lists_screen|Payroll.dat|-|payroll employee list, on screen (Form51)"
  "employee_lists_printed|Payroll.dat|-|payroll employee list printed (Form51)"
  "employee_data_printed|Payroll.dat|-|payroll employee data printed (Form62)"
  "pay_history_save|Payroll.dat|writes|payroll pay history: pick and save (Form54)"
  "customer_sales_totals|SYSRUN.DAT Customer.dat custhist/*|-|customer sales money by category, all (Form31)"
  "monthly_money_screen|Customer.dat custhist/*|-|monthly customer sales money, on screen (Form58)"
  "monthly_money_printed|Customer.dat custhist/*|-|monthly customer sales money, printed (Form58)"
  "customer_item_counts|SYSRUN.DAT Customer.dat custhist/*|-|customer item sales counts, all (Form81)"
  "pay_calculation|Payroll.dat PAYTAX.DAT FPAYTAX.DAT STATEGRADPAYTAX.DAT PAYROLLSYSRUN.DAT|writes|payroll: week calculated, saved (Form53)"
  "pay_checks|Payroll.dat|-|payroll: all pay checks printed (Form56)"
  "pay_summary|Payroll.dat|-|payroll: pay summary and YTD (Form59)"
  "current_payroll|Payroll.dat Gl.dat GLTRANS.DAT|writes|payroll: current payroll posted (Form55)"
  "worksheet_lookup|Item.dat|-|PO worksheet, look-up of the last item (Form51)"
  "worksheet_lookup_miss|Item.dat|-|PO worksheet, look-up of no item (Form51)"
  "worksheet_printed|Item.dat|-|PO worksheet of 24 rows printed (Form51)"
  "world_customer_list|CustomerI01.dat|-|World customer list, alpha order, screen and printed (Form85)"
  "world_sorts_address2|CustomerI01.dat|-|World customer sort by Address2, screen and printed (Form15)"
  "world_balances|SortAlphaDat.Dat CustomerI01.dat actsrecI01/*.mon|-|World customer balances, on screen (Form43)"
  "world_pick_alpha|CustomerI01.dat|-|World invoice customer pick's look-up by letter (Form20)"
  "world_price_exceptions|CustomerI01.dat ItemI01.dat|-|World price exceptions, a customer with exceptions picked (Form6)"
  "no_buy_screen|Customer.dat custhist/*|-|no-buy customers, March and April, on screen (Form48)"
  "no_buy_printed|Customer.dat custhist/*|-|no-buy customers, March and April, printed (Form48)"
  "item_sales_ranking|Item.dat|-|item sales ranking, every category (Form40)"
  "customer_ranking_item|Item.dat Customer.dat custhist/*|-|customer money ranking, one item (Form47)"
  "customer_ranking_range|Customer.dat custhist/*|-|customer count ranking, categories 1 to 5 (Form47)"
  "salesman_screen|INVOICE.DAT Customer.dat|-|salesman report, one code, on screen (Form39)"
  "salesman_printed|INVOICE.DAT Customer.dat|-|salesman report, one code, printed (Form39)"
  "inventory_adjustments_screen|SYSRUN.DAT Item.dat|-|inventory adjustments, on screen (Form41)"
  "inventory_adjustments_printed|SYSRUN.DAT Item.dat|-|inventory adjustments, printed (Form41)"
  "sales_and_inventory_screen|SYSRUN.DAT Item.dat|-|sales and inventory, on screen (Form12)"
  "sales_and_inventory_printed|SYSRUN.DAT Item.dat|-|sales and inventory, printed (Form12)"
  "world_invoice_process|CustomerI01.dat ItemI01.dat GlI01.dat GLTRANSI01.dat INVOICEI01.DAT|writes|World invoice of 24 lines processed (Form8)"
  "world_invoice_recall|INVOICEI01.DAT|-|World invoice recall list and one reprint (Form28)"
  "world_invoice_line|CustomerI01.dat ItemI01.dat STATETAX2I01.DAT|writes|World item page: look-up, quantity, rate chosen (Form22)"
  "world_invoice_done|CustomerI01.dat ItemI01.dat STATETAX2I01.DAT|writes|World invoice of 24 lines taxed, Done (Form22)"
  "world_invoice_save|CustomerI01.dat ItemI01.dat STATETAX2I01.DAT INVPRINTI01.DAT|writes|World invoice of 24 lines saved (Form8)"
  "world_saved_invoice_recall|CustomerI01.dat|writes|World saved invoice recalled (Form8)"
)

# Fills each @NAME@ of a script from the NAME=value lines of the facts.
fill() {
  awk 'NR == FNR { i = index($0, "="); if (i > 0) v[substr($0, 1, i - 1)] = substr($0, i + 1); next }
       { out = ""; line = $0
         while ((s = index(line, "@")) > 0) {
           rest = substr(line, s + 1); e = index(rest, "@")
           if (e == 0) break
           name = substr(rest, 1, e - 1)
           if (!(name in v)) { print "bench: unknown fact " name > "/dev/stderr"; exit 1 }
           out = out substr(line, 1, s - 1) v[name]; line = substr(rest, e + 1)
         }
         print out line }' "$1" "$2"
}

for size in "${sizes[@]}"; do
  echo "generating $size customers, vendors and items ..." >&2
  # A year of transactions (two for each customer), an expense log, one
  # processed invoice in ten kept as files, a few saved ones.
  expenses=$(( size / 5 < 5000 ? size / 5 : 5000 ))
  "$gendata" "$work/data$size" --customers "$size" --vendors "$size" --open-items 3 --big-vendor-items 1000 --items "$size" \
    --exceptions 20 --accounts 300 --transactions $(( 2 * size )) --expenses "$expenses" \
    --invoice-files 10 --saved-invoices $(( size < 100 ? 1 : size / 100 )) \
    --purchase-orders $(( size < 100 ? 10 : size / 10 )) --cost-exceptions 20 --cash-purchases $(( size < 32767 ? size : 32766 )) --employees $(( size < 32767 ? size : 32766 )) \
    --world-customers "$size" --world-vendors "$size" --world-saved-invoices $(( size < 100 ? 1 : size / 100 )) \
    --seed 1 --facts "$work/facts$size"
  mkdir "$work/scripts$size"
  for f in "$here"/bench/*.fs "$here"/bench/*.fsi; do fill "$work/facts$size" "$f" > "$work/scripts$size/$(basename "$f")"; done
  # The program's first start, not timed, lays down what an installation
  # would that the folder lacks; from here on the folder stays as it is.
  "$formscript" --data "$work/data$size" "$work/scripts$size/baseline.fs" > /dev/null
  "$formscript" --data "$work/data$size" "$work/scripts$size/baseline_world.fs" > /dev/null
  cp -a "$work/data$size" "$work/pristine$size"
  sync -f "$work/data$size"
  touch "$work/stamp$size"
done

# Puts back what a script wrote: each file changed since the stamp from the
# copy, each file made since then removed (a copy keeps its old time).
# The files go back in one copy, so that a script that rewrote a file of
# every customer is put back quickly.
restore() {
  local data=$1 pristine=$2 stamp=$3 f back=() made=()
  while IFS= read -r -d '' f; do
    if [ -e "$pristine/$f" ]; then back+=("$f"); else made+=("$data/$f"); fi
  done < <(cd "$data" && find . -type f -newer "$stamp" -print0)
  if (( ${#back[@]} )); then (cd "$pristine" && printf '%s\0' "${back[@]}" | xargs -0 cp -p --parents -t "$data"); fi
  if (( ${#made[@]} )); then rm -f "${made[@]}"; fi
  # The copies reach the disk here, not in the next timed run's sync.
  sync -f "$data"
}

# Microseconds taken by a command, whose output goes to the file given.
elapsed=0
timed() {
  local out=$1
  shift
  local start=$EPOCHREALTIME
  if ! "$@" > "$out" 2> "$work/err"; then
    echo "bench: failed: $*" >&2
    cat "$out" "$work/err" >&2
    exit 1
  fi
  local end=$EPOCHREALTIME
  elapsed=$(( 10#${end/./} - 10#${start/./} ))
}

record() { echo "$2" >> "$work/times.$1"; }

# Microseconds readfiles takes to read the files named, each once (the
# names go through a list file, which one file per customer would
# overflow as arguments; written before the reading starts).
readtime=0
readAll() {
  printf '%s\n' "$@" > "$work/readlist"
  local said
  said=$("$readfiles" --from "$work/readlist")
  readtime=${said##* }
}

startCorvex8() {
  env CORVEX8_DATA="$1" QT_QPA_PLATFORM=offscreen CORVEX8_FIRST_WINDOW=1 "$corvex8"
}
startCorvex8I01() {
  env CORVEX8_DATA="$1" QT_QPA_PLATFORM=offscreen CORVEX8_FIRST_WINDOW=1 "$corvex8i01"
}

# BENCH_ONLY="name ..." times only those scripts (and the start).
if [ -n "${BENCH_ONLY:-}" ]; then
  kept=()
  for b in "${benches[@]}"; do
    for only in $BENCH_ONLY; do [ "${b%%|*}" = "$only" ] && kept+=("$b"); done
  done
  benches=("${kept[@]}")
fi

for (( run = 1; run <= RUNS; run++ )); do
  echo "run $run of $RUNS ..." >&2
  for size in "${sizes[@]}"; do
    data=$work/data$size
    # The small folder's times are a tenth as long and as exposed to the
    # machine's noise: it takes three pairs a run.
    pairs=1
    [ "$size" = "$small" ] && pairs=3
    # One start not timed, after the other folder's runs, so that the first
    # pair does not pay for bringing this one back into the caches.
    timed "$work/out" "$formscript" --no-checks --data "$data" "$work/scripts$size/baseline.fs"
    for b in "${benches[@]}"; do
      IFS='|' read -r name files writes _ <<< "$b"
      baseline=baseline.fs
      if grep -qx 'program world' "$here/bench/$name.fs"; then baseline=baseline_world.fs; fi
      # The script's checks, in a run of their own (once, not timed).
      if (( run == 1 )); then
        [ "$writes" = writes ] && touch "$work/runstamp"
        timed "$work/out" "$formscript" --data "$data" "$work/scripts$size/$name.fs"
        [ "$writes" = writes ] && restore "$data" "$work/pristine$size" "$work/runstamp"
      fi
      for (( pair = 1; pair <= pairs; pair++ )); do
        timed "$work/out" "$formscript" --no-checks --data "$data" "$work/scripts$size/$baseline"
        base=$elapsed
        [ "$writes" = writes ] && touch "$work/runstamp"
        timed "$work/out" "$formscript" --no-checks --data "$data" "$work/scripts$size/$name.fs"
        record "less.$size.$name" $(( elapsed - base ))
        [ "$writes" = writes ] && restore "$data" "$work/pristine$size" "$work/runstamp"
      done
      paths=()
      for f in $files; do paths+=("$data"/$f); done  # split at blanks, globs expanded
      readAll "${paths[@]}"
      record "read.$size.$name" "$readtime"
    done
    if [ "$withQt" = yes ]; then
      timed "$work/out" startCorvex8 "$data"
      if ! grep -qx 'Form1: Corvex8-USA-MAIN MENU' "$work/out"; then
        echo "bench: Corvex8 did not open its main menu first:" >&2
        cat "$work/out" >&2
        exit 1
      fi
      record "run.$size.corvex8" "$elapsed"
      timed "$work/out" startCorvex8I01 "$data"
      if ! grep -qx 'Form1: Corvex8-World-MAIN MENU' "$work/out"; then
        echo "bench: Corvex8I01 did not open its main menu first:" >&2
        cat "$work/out" >&2
        exit 1
      fi
      record "run.$size.corvex8i01" "$elapsed"
    fi
  done
done

# The folders are as generated.
for size in "${sizes[@]}"; do
  changed=$(cd "$work/data$size" && find . -type f -newer "$work/stamp$size")
  if [ -n "$changed" ]; then
    echo "bench: the scripts changed the data folder of $size:" >&2
    echo "$changed" >&2
    exit 1
  fi
done

# The target a row is held to: the walks over every customer's or vendor's
# file within 3 times their read; the steps that touch one document's
# records (a posting, a look-up) under 100 ms, and one over 30 ms within
# twice its time in the small folder; every other screen within 10 times
# its read.
walks=" purge_paid ap_monthly_processing sales_close_yearly po_receive "
steps=" invoice_process world_invoice_process world_invoice_line payment ap_payment general_journal cash_purchase_itemised item_lookup invoice_item_lookup po_item_lookup "
kindOf() {
  case "$walks" in *" $1 "*) echo walk; return ;; esac
  case "$steps" in *" $1 "*) echo step; return ;; esac
  echo list
}

# Median of the recorded microseconds, in milliseconds.
median() { sort -n "$work/times.$1" | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

echo
echo "Benchmark $(date +%Y-%m-%d), $(nproc) cores, $RUNS runs, medians in ms"
echo "(read: tools/readfiles, each file with one open and one read, under 1 ms counted as 1 ms in the ratio;"
echo " over: a walk over every file over 3 times its read; a one-record step over 100 ms, or over 30 ms and"
echo " over twice its time at $small; any other row over 10 times its read)"
row() { printf '| %-44s | %10s | %10s | %10s | %6s | %6s | %-12s |\n' "$@"; }
row "screen" "at $small" "at $N" "read at $N" "ratio" "growth" "over"
row ":--" "--:" "--:" "--:" "--:" "--:" ":--"
over=0
for b in "${benches[@]}"; do
  IFS='|' read -r name _ _ title <<< "$b"
  lo=$(median "less.$small.$name")
  hi=$(median "less.$N.$name")
  rd=$(median "read.$N.$name")
  # A read under 1 ms (a few small files) counts as 1 ms, as a time under
  # 1 ms does in the growth: below it the screen's own fixed work is what
  # is measured, not its walk.
  ratio=$(awk -v hi="$hi" -v r="$rd" 'BEGIN { printf "%.1f", hi / (r < 1 ? 1 : r) }')
  growth=$(awk -v lo="$lo" -v hi="$hi" 'BEGIN { printf "%.1f", (hi < 1 ? 1 : hi) / (lo < 1 ? 1 : lo) }')
  # The targets are held against the unrounded ratio and growth (2.03
  # times is over twice, though it prints as 2.0).
  mark=$(awk -v k="$(kindOf "$name")" -v hi="$hi" -v lo="$lo" -v rd="$rd" 'BEGIN {
      r = hi / (rd < 1 ? 1 : rd)
      g = (hi < 1 ? 1 : hi) / (lo < 1 ? 1 : lo)
      m = ""
      if (k == "walk" && r > 3) m = "ratio"
      if (k == "step" && (hi > 100 || (hi > 30 && g > 2))) m = "time"
      if (k == "list" && r > 10) m = "ratio"
      print m }')
  [ -n "$mark" ] && over=$(( over + 1 ))
  row "$title" "$lo" "$hi" "$rd" "$ratio" "$growth" "$mark"
done
if [ "$withQt" = yes ]; then
  lo=$(median "run.$small.corvex8")
  hi=$(median "run.$N.corvex8")
  row "Corvex8 start to its first window (whole)" "$lo" "$hi" "-" "-" "$(awk -v lo="$lo" -v hi="$hi" 'BEGIN { printf "%.1f", hi / lo }')" ""
  lo=$(median "run.$small.corvex8i01")
  hi=$(median "run.$N.corvex8i01")
  row "Corvex8I01 start to its first window (whole)" "$lo" "$hi" "-" "-" "$(awk -v lo="$lo" -v hi="$hi" 'BEGIN { printf "%.1f", hi / lo }')" ""
fi
echo
echo "$over of ${#benches[@]} rows over their target"
