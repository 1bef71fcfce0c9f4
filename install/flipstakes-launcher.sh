#!/bin/sh
# Starts Flipstakes in its own folder, as a shortcut's "start in" folder
# would: the card-back chooser then opens on the card sets beside it.
# The launcher lies in bin/ (a per-user install) or games/ (the Debian
# package), the program in lib/flipstakes/ beside that folder.
folder=$(dirname "$(readlink -f "$0")")/../lib/flipstakes
cd "$folder" || exit 1
exec ./flipstakes "$@"
