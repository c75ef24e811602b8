#!/usr/bin/env bash
# A stand-in GTP engine for the tests: fake_gtp_engine.sh MODE [LOG]
#   good     answers every command it knows; genmove and reg_genmove answer E5
#   garbage  answers genmove and reg_genmove with a line that is no GTP
#   crash    dies of a segmentation fault at genmove
#   hang     never answers genmove or reg_genmove
#   refuse   refuses to play on A1 (GTP A1, bottom left)
#   resign   resigns at genmove
#   flood    starts an answer to genmove and reg_genmove that never ends
#   slow     answers genmove and reg_genmove with E5 after half a second
#   banner   prints lines of its own before its first answer, then answers as good does
#   stuck    never answers estimate_score or final_score
#   late     answers reg_genmove and estimate_score after a second, final_status_list
#            after half a second
#   dies     answers the first genmove, and ends (exit code 1) at the next one
#   gnugo    answers name with "GNU Go" and logs the arguments after LOG it was started with
#   territory answers final_status_list black_territory and white_territory with
#            $FAKE_BLACK_TERRITORY and $FAKE_WHITE_TERRITORY, dead with none
# Every command received is appended to LOG.
mode=$1
log=${2:-/dev/null}
shift 2 2>/dev/null
[ "$mode" = gnugo ] && printf 'started with: %s\n' "$*" >>"$log"
moves=0
answer() { printf '= %s\n\n' "$1"; }
if [ "$mode" = banner ]; then
    printf 'MyEngine 1.0\nloading network... done\n'
fi
while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    case "${line%% *}" in
        protocol_version) answer 2 ;;
        name) if [ "$mode" = gnugo ]; then answer "GNU Go"; else answer Fake; fi ;;
        version) answer 1.0 ;;
        boardsize | clear_board | komi | time_settings | time_left) answer "" ;;
        play)
            if [ "$mode" = refuse ] && [ "${line##* }" = A1 ]; then
                printf '? illegal move\n\n'
            else
                answer ""
            fi ;;
        genmove | reg_genmove)
            moves=$((moves + 1))
            case "$mode" in
                dies) [ "$moves" -gt 1 ] && exit 1; answer E5 ;;
                late) sleep 1; answer E5 ;;
                garbage) printf 'thinking very hard\n' ;;
                crash) kill -SEGV $$ ;;
                hang) ;;
                slow) sleep 0.5; answer E5 ;;
                resign) answer resign ;;
                flood) printf '= ' && exec yes E5 ;;
                *) answer E5 ;;
            esac ;;
        final_status_list)
            [ "$mode" = late ] && sleep 0.5
            if [ "$mode" = territory ]; then
                case "${line##* }" in
                    black_territory) answer "$FAKE_BLACK_TERRITORY" ;;
                    white_territory) answer "$FAKE_WHITE_TERRITORY" ;;
                    *) answer "" ;;
                esac
            else
                answer "A1 B2"
            fi ;;
        estimate_score | final_score)
            case "$mode" in
                stuck) ;;
                late) sleep 1; answer "W+3.5 (upper bound: 4.0, lower: 3.0)" ;;
                *) if [ "${line%% *}" = estimate_score ]; then
                       answer "W+3.5 (upper bound: 4.0, lower: 3.0)"
                   else
                       printf '? unknown command\n\n'
                   fi ;;
            esac ;;
        quit) answer ""; exit 0 ;;
        *) printf '? unknown command\n\n' ;;
    esac
done
