#!/usr/bin/env bash
# In a real window under Xvfb: a real mouse drag of dad's head onto his shadow in
# "scene2" snaps it (his finger's name is heard on the shadow, in the trace).
set -euo pipefail
program="$1"
source "$(dirname "$0")/window.sh"
StartGame "$program" --scene scene2 --duration 40 --snapshot 8.5
# Where dad's head and his shadow are once the heads can be dragged.
points="$(SnapshotCentres dad dad_shadow)"
read -r x0 y0 x1 y1 <<<"$points"
MouseDrag "$x0" "$y0" "$x1" "$y1"
HeardWithin voice/finger_dad 10 && { echo "dad's head dragged onto his shadow and snapped"; exit 0; }
echo "the dragged head did not snap"
exit 1
