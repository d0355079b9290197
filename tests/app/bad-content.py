#!/usr/bin/env python3
"""A copy of the game's assets with one record damaged, played headless for three matches (lobby, match,
results, the skin collection and the free gift): a damaged record stops the start with status 1 and a
line naming its file and field, before anything is played; a harmless one plays. Never an abort.

Usage: bad-content.py GAME_EXECUTABLE STAGED_ASSETS CASE (one of CASES below); bad-content.py list
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from outcome import report


def edit(path, change):
    def apply(root):
        with open(os.path.join(root, path)) as f:
            record = json.load(f)
        change(record)
        with open(os.path.join(root, path), 'w') as f:
            json.dump(record, f)
    return apply


def delete(path):
    return lambda root: os.remove(os.path.join(root, path))


def write(path, text):
    def apply(root):
        with open(os.path.join(root, path), 'w') as f:
            f.write(text)
    return apply


def nested(depth):
    return '{"name": "GiftChest"' + ', "children": [{"name": "N"' * depth + '}]' * depth + '}'


# name: (damage, expected status, text the last line of the error output holds)
CASES = {
    'layout-MatchCanvas-deleted': (delete('Layouts/MatchCanvas.json'), 1, 'assets/Layouts/MatchCanvas.json: missing content record'),
    'layout-GiftChest-deleted': (delete('Layouts/GiftChest.json'), 1, 'assets/Layouts/GiftChest.json: missing content record'),
    'layout-Debriefing-deleted': (delete('Layouts/Debriefing.json'), 1, 'assets/Layouts/Debriefing.json: missing content record'),
    'layout-SkinCollectionSector-deleted': (delete('Layouts/SkinCollectionSector.json'), 1,
                                            'assets/Layouts/SkinCollectionSector.json: missing content record'),
    'layout-node-missing': (edit('Layouts/FreeGiftPopup.json', lambda j: j['children'][1].pop('children')), 1,
                            'assets/Layouts/FreeGiftPopup.json: node "Panel/'),
    'layout-nested-10000': (write('Layouts/GiftChest.json', nested(10000)), 1,
                            'a layout nests at most 32 levels of children'),
    'planets-10000': (edit('Content/Planets.json', lambda j: j.update(planets=(j['planets'] * 3334)[:10000])), 1,
                      'assets/Content/Planets.json: planets: the game has 3 planets'),
    'planets-none': (edit('Content/Planets.json', lambda j: j.update(planets=[])), 1,
                     'assets/Content/Planets.json: planets: the game has 3 planets'),
    'one-character': (edit('Content/Characters.json', lambda j: j.update(characters=j['characters'][:1])), 1,
                      'the character list "milestones": characters[1] names a character'),
    'sound-role-missing': (edit('Content/Audio.json', lambda j: j['sounds'].pop('kill')), 1,
                           'assets/Content/Audio.json: sounds.kill: missing'),
    'template-path': (edit('Content/Characters.json', lambda j: j['characters'][0].update(template='../../../etc/passwd')), 1,
                      'assets/Content/Characters.json: characters[0].template: "../../../etc/passwd" is not a template name'),
    'link-not-text': (edit('records/links.json', lambda j: j.update(siteAddress=7)), 1,
                      'assets/records/links.json: siteAddress: expected a string, found number'),
}


def main():
    if sys.argv[1:] == ['list']:
        print(' '.join(CASES))
        return 0
    game, staged, case = sys.argv[1:4]
    damage, status, expected = CASES[case]
    work = tempfile.mkdtemp(prefix='orbit-bad-content-')
    try:
        assets = os.path.join(work, 'assets')
        shutil.copytree(staged, assets)
        damage(assets)
        run = subprocess.run([game, '--headless', '--assets-dir', assets, '--data-dir', os.path.join(work, 'data'),
                              '--matches', '3', '--seed', '5'], capture_output=True, text=True, timeout=300)
        errors = run.stderr.strip().splitlines()
        last = errors[-1] if errors else ''
        problems = []
        if run.returncode != status:
            problems.append(f'exit status {run.returncode}, expected {status}')
        if status == 1 and (expected not in last or not last.startswith('orbit_runners: cannot play with the assets in')):
            problems.append(f'the last line does not say "{expected}"')
        if status == 1 and run.stdout.strip():
            problems.append('played before stopping')
        if any('runtime error' in line or 'Sanitizer' in line for line in errors):
            problems.append('a sanitizer report')
        return report(case, problems, run.stderr, last or 'played')
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
