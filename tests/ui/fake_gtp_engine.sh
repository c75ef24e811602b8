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
#   territory answers final_status_list black_territory and white_territory with
#            $FAKE_BLACK_TERRITORY and $FAKE_WHITE_TERRITORY, dead with none
# Every command received is appended to LOG.
mode=$1
log=${2:-/dev/null}
answer() { printf '= %s\n\n' "$1"; }
if [ "$mode" = banner ]; then
    printf 'MyEngine 1.0\nloading network... done\n'
fi
while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    case "${line%% *}" in
        protocol_version) answer 2 ;;
        name) answer Fake ;;
        version) answer 1.0 ;;
        boardsize | clear_board | komi | time_settings | time_left) answer "" ;;
        play)
            if [ "$mode" = refuse ] && [ "${line##* }" = A1 ]; then
                printf '? illegal move\n\n'
            else
                answer ""
            fi ;;
        genmove | reg_genmove)
            case "$mode" in
                garbage) printf 'thinking very hard\n' ;;
                crash) kill -SEGV $$ ;;
                hang) ;;
                slow) sleep 0.5; answer E5 ;;
                resign) answer resign ;;
                flood) printf '= ' && exec yes E5 ;;
                *) answer E5 ;;
            esac ;;
        final_status_list)
            if [ "$mode" = territory ]; then
                case "${line##* }" in
                    black_territory) answer "$FAKE_BLACK_TERRITORY" ;;
                    white_territory) answer "$FAKE_WHITE_TERRITORY" ;;
                    *) answer "" ;;
                esac
            else
                answer "A1 B2"
            fi ;;
        estimate_score) answer "W+3.5 (upper bound: 4.0, lower: 3.0)" ;;
        quit) answer ""; exit 0 ;;
        *) printf '? unknown command\n\n' ;;
    esac
done
