#!/usr/bin/python3
"""Starts Debian's Orca (/usr/bin/orca) beside any other Orca of the same
user: it neither refuses to start nor ends the others.

/usr/bin/orca decides that another Orca runs with `pgrep -u <uid> -x orca`
(the process name: nothing on D-Bus, no pid file) and refuses to start then;
its -r (--replace) and -s (--setup) kill every process of the user named
exactly "orca". So this launcher
  - names its process ORCA_TEST_NAME (default "orca-test") instead of
    "orca", so that another Orca's check and its -r do not see it;
  - skips the check for other Orcas;
  - refuses -r, --replace, -s and --setup.
Everything else (the arguments, the settings, the speech) is Orca's own code.
"""

import functools
import importlib.machinery
import os
import sys
import types

for banned in ("-r", "--replace", "-s", "--setup"):
    if banned in sys.argv[1:]:
        sys.exit("orca_launch.py: %s would end other Orcas; refused" % banned)

# Orca's start script as a module of its own name: it defines main() and
# runs nothing, since it is not __main__.
cli = types.ModuleType("orca_cli")
cli.__file__ = "/usr/bin/orca"
importlib.machinery.SourceFileLoader("orca_cli", "/usr/bin/orca").exec_module(cli)

_set_name = cli.setProcessName
cli.setProcessName = lambda _name: _set_name(os.environ.get("ORCA_TEST_NAME", "orca-test"))
cli.otherOrcas = lambda: []
# The debug file (--debug-file) line by line, so that it can be read while Orca runs.
cli.open = functools.partial(open, buffering=1)

sys.argv[0] = "orca"
sys.exit(cli.main())
