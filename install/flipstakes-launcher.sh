#!/bin/sh
# Starts Flipstakes from its own folder, where it keeps its settings and
# the players' files beside its card pictures.
exec "$(dirname "$(readlink -f "$0")")/../lib/flipstakes/flipstakes" "$@"
