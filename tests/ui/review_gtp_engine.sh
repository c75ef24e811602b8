#!/usr/bin/env bash
# A stand-in GTP engine for the review's tests: review_gtp_engine.sh DIES_AT [DELAY]
# estimate_score answers "B+N" for a board of N plays (counted since clear_board), after
# DELAY seconds when one is given; the DIES_AT-th estimate_score (0: never) kills it.
# DIES_AT "count" makes an engine without estimate_score whose final_score answers
# "W+N" instead.
dies_at=${1:-0}
delay=${2:-}
plays=0
estimates=0
answer() { printf '= %s\n\n' "$1"; }
while IFS= read -r line; do
    case "${line%% *}" in
        protocol_version) answer 2 ;;
        name) answer Reviewer ;;
        version) answer 1.0 ;;
        clear_board) plays=0; answer "" ;;
        boardsize | komi) answer "" ;;
        play) plays=$((plays + 1)); answer "" ;;
        estimate_score)
            if [ "$dies_at" = count ]; then printf '? unknown command\n\n'; continue; fi
            estimates=$((estimates + 1))
            if [ "$estimates" = "$dies_at" ]; then kill -SEGV $$; fi
            if [ -n "$delay" ]; then sleep "$delay"; fi
            answer "B+$plays" ;;
        final_score)
            if [ "$dies_at" = count ]; then answer "W+$plays"; else printf '? unknown command\n\n'; fi ;;
        quit) answer ""; exit 0 ;;
        *) printf '? unknown command\n\n' ;;
    esac
done
