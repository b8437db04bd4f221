"""Reads a running program's windows through AT-SPI, as a screen reader does.

Commands (PID is the program's process id):
  wait PID SECONDS        until the program's tree is on the accessibility bus
  expect PID ROLE NAME [--prefix] [--description TEXT]... [--state STATE]... [--not STATE]...
                          a shown object of that role and name (NAME a prefix with --prefix)
                          whose description holds every TEXT, in every STATE ("checked") and
                          in no --not STATE; else the shown tree, exit 1
  name PID ROLE PREFIX    prints the name of the first shown object of that role whose name
                          starts with PREFIX (nothing when there is none)
  items PID LIST_NAME ITEM...
                          the shown list named LIST_NAME holds items named ITEM, in order
  listen FILE SECONDS     writes every name change announced meanwhile: "ROLE<tab>NAME"
  dump PID                the shown tree, one object a line
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def shown_objects(root):
    """Every object under root on screen, depth first, with its depth."""
    stack = [(root, 0)]
    while stack:
        node, depth = stack.pop()
        if node is None:
            continue
        if node.getRole() != pyatspi.ROLE_APPLICATION:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            yield node, depth
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        stack.extend((child, depth + 1) for child in reversed(children))


def line(node, depth=0):
    text = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if node.description:
        text += f" description={node.description!r}"
    return text


def dump(app, out=sys.stdout):
    for node, depth in shown_objects(app):
        print(line(node, depth), file=out)


def require_app(pid):
    app = application(pid)
    if app is None:
        sys.exit(f"atspi: no program with process id {pid} on the accessibility bus")
    return app


def wait(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = application(pid)
        if app is not None and app.childCount > 0:
            return 0
        time.sleep(0.2)
    sys.exit(f"atspi: program {pid} did not appear on the accessibility bus")


def state_of(name):
    return getattr(pyatspi, "STATE_" + name.upper().replace("-", "_"))


def expect(pid, role, name, options):
    app = require_app(pid)
    prefix = "--prefix" in options
    descriptions = options.get("--description", [])
    present = [state_of(state) for state in options.get("--state", [])]
    absent = [state_of(state) for state in options.get("--not", [])]
    for node, _ in shown_objects(app):
        if node.getRoleName() != role:
            continue
        if not (node.name.startswith(name) if prefix else node.name == name):
            continue
        states = node.getState()
        if (all(text in node.description for text in descriptions)
                and all(states.contains(state) for state in present)
                and not any(states.contains(state) for state in absent)):
            print("atspi: " + line(node))
            return 0
    wanted = f"{role} {name!r}" + (" (prefix)" if prefix else "")
    for option, values in options.items():
        if values:
            wanted += f" {option} {values!r}"
    print(f"atspi: no shown {wanted}; the program shows:", file=sys.stderr)
    dump(app, sys.stderr)
    return 1


def name_of(pid, role, prefix):
    for node, _ in shown_objects(require_app(pid)):
        if node.getRoleName() == role and node.name.startswith(prefix):
            print(node.name)
            break
    return 0


def items(pid, list_name, wanted):
    app = require_app(pid)
    for node, _ in shown_objects(app):
        if node.getRole() == pyatspi.ROLE_LIST and node.name == list_name:
            found = [node.getChildAtIndex(i) for i in range(node.childCount)]
            names = [child.name for child in found
                     if child is not None and child.getRole() == pyatspi.ROLE_LIST_ITEM]
            print(f"atspi: list {list_name!r} holds {names!r}")
            return 0 if names == wanted else 1
    print(f"atspi: no shown list {list_name!r}; the program shows:", file=sys.stderr)
    dump(app, sys.stderr)
    return 1


def listen(path, seconds):
    with open(path, "w", encoding="utf-8") as out:
        def heard(event):
            source = event.source
            print(f"{source.getRoleName()}\t{source.name}", file=out, flush=True)

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
        pyatspi.Registry.start()
    return 0


def split_options(args):
    """The plain arguments, and the options: --prefix alone, the others with a value each."""
    plain, options = [], {}
    rest = iter(args)
    for arg in rest:
        if arg == "--prefix":
            options[arg] = []
        elif arg.startswith("--"):
            options.setdefault(arg, []).append(next(rest))
        else:
            plain.append(arg)
    return plain, options


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    command, args = argv[1], argv[2:]
    if command == "wait":
        return wait(int(args[0]), float(args[1]))
    if command == "expect":
        plain, options = split_options(args)
        return expect(int(plain[0]), plain[1], plain[2], options)
    if command == "name":
        return name_of(int(args[0]), args[1], args[2])
    if command == "items":
        return items(int(args[0]), args[1], args[2:])
    if command == "listen":
        return listen(args[0], float(args[1]))
    if command == "dump":
        dump(require_app(int(args[0])))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
