"""The end of one case of a table run from the outside: its problems, with the run's error output, or
one line saying what it did. The exit status of the case."""
import sys


def report(case, problems, stderr, done):
    if problems:
        print(f'{case}: ' + '; '.join(problems), file=sys.stderr)
        print(stderr[-4000:], file=sys.stderr)
        return 1
    print(f'{case}: {done}')
    return 0
