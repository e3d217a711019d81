#!/usr/bin/env bash
# scripts/check-includes on a small checkout: each case adds one include or one line of the page to a checkout that
# passes, and the check must pass, or fail with the message that names the fault and where it lies.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A checkout that passes: one listed upward pair, one include within a band, one downward.
make_checkout() {
    rm -rf "$work/checkout"
    mkdir -p "$work/checkout/docs" "$work/checkout"/src/{engine/core,platform/store,app,simulation/core,economy,ui/shell}
    cd "$work/checkout"
    printf '#include "ui/shell/ui_manager.h"\n' >src/simulation/core/catch_up.cpp
    printf '#include "economy/wallet.h"\n' >src/simulation/core/pay.cpp
    printf '#include "app/config.h"\n#include "simulation/core/engine.h"\n' >src/ui/shell/ui_manager.h
    printf '#include "engine/core/math.h"\n' >src/platform/store/store.cpp
    cat >docs/architecture.md <<'EOF'
# Architecture

## The bands

- `ui` → `app`: prose of another section is not read.

## Upward includes

Lines of prose are not read.

- `simulation` → `ui`: the catch-up opens its summary.

## After
EOF
}

failed=0
# case name, what to do to the checkout, what the check must say ("" for a pass)
expect() {
    local name=$1 change=$2 said=$3 output status
    make_checkout
    eval "$change"
    set +e
    output=$("$check" "$work/checkout" 2>&1)
    status=$?
    set -e
    if [[ -z $said && $status -ne 0 ]]; then
        echo "$name: the check failed: $output"
        failed=1
    elif [[ -n $said && ($status -eq 0 || $output != *"$said"*) ]]; then
        echo "$name: the check ended with $status, and did not say \"$said\": $output"
        failed=1
    fi
}

expect 'the checkout as it is' ':' ''
expect 'an unlisted upward pair' "printf '\n  #  include \"ui/shell/ui_manager.h\"\n' >>src/app/start.cpp" \
    'src/app/start.cpp:2: app → ui: a file of the foot includes one of the top, and "Upward includes"'
expect 'its advice' "printf '#include \"ui/x.h\"\n' >src/app/start.cpp" 'add the pair to "Upward includes"'
expect 'a second include of a listed pair' "printf '#  include \"ui/x.h\"\n' >src/simulation/b.cpp" ''
expect 'an include within the foot' "printf '#include \"economy/wallet.h\"\n#include \"app/config.h\"\n' >src/economy/x.cpp" ''
expect 'a stale line' "rm src/simulation/core/catch_up.cpp" \
    'docs/architecture.md:11: simulation → ui is listed, but no include under src/ makes that pair any more'
expect 'a pair that is not upward' "sed -i '11a - \`ui\` → \`simulation\`: the interface shows the airport.' docs/architecture.md" \
    'docs/architecture.md:12: ui → simulation is not upward (the top to the middle)'
expect 'a pair listed twice' "sed -i '11a - \`simulation\` → \`ui\`: again.' docs/architecture.md" \
    'docs/architecture.md:12: simulation → ui is listed twice, also at line 11'
expect 'a line without a reason' "sed -i '11a - \`app\` → \`ui\`:' docs/architecture.md" \
    'docs/architecture.md:12: cannot read this line of "Upward includes"'
expect 'a folder of no band' "sed -i '11a - \`app\` → \`cockpit\`: none.' docs/architecture.md" \
    'docs/architecture.md:12: app → cockpit: `cockpit` is no folder of src/ in a band.'
expect 'the engine that reaches the platform' "printf '#include \"platform/store/store.h\"\n' >src/engine/core/x.cpp" \
    'src/engine/core/x.cpp:1: engine → platform: the engine knows nothing of the game or the platform'
expect 'the engine listed' "sed -i '11a - \`engine\` → \`ui\`: none.' docs/architecture.md" \
    'docs/architecture.md:12: engine → ui: the engine never includes the game; no line can allow it.'
expect 'the platform that reaches the game' "printf '#include \"app/config.h\"\n' >src/platform/store/x.cpp" \
    'src/platform/store/x.cpp:1: platform → app: the platform knows nothing of the game.'
expect 'a new folder' "mkdir src/cockpit" 'src/cockpit/ lies in no band'
expect 'a page without the section' "sed -i 's/^## Upward includes/## Others/' docs/architecture.md" \
    'docs/architecture.md has no section "## Upward includes"'
exit $failed
