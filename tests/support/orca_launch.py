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
import importlib.util
import os
import sys

for banned in ("-r", "--replace", "-s", "--setup"):
    if banned in sys.argv[1:]:
        sys.exit("orca_launch.py: %s would end other Orcas; refused" % banned)

loader = importlib.machinery.SourceFileLoader("orca_cli", "/usr/bin/orca")
spec = importlib.util.spec_from_loader("orca_cli", loader)
cli = importlib.util.module_from_spec(spec)
loader.exec_module(cli)  # defines main() and runs nothing: not __main__

_set_name = cli.setProcessName
cli.setProcessName = lambda _name: _set_name(os.environ.get("ORCA_TEST_NAME", "orca-test"))
cli.otherOrcas = lambda: []
# The debug file (--debug-file) line by line, so that it can be read while Orca runs.
cli.open = functools.partial(open, buffering=1)

sys.argv[0] = "orca"
sys.exit(cli.main())
