"""The harpy tower's elevator and upper floors, the fire temple, the passage
under the sea and the last castle."""
from common import *  # noqa: F401,F403


def elevator(number, name, wall):
    # An elevator cabin: the door below, the floor panel beside it.
    c = indoors(number, name, 9, 7, METAL, wall)
    c.slot(0, 4, 6, ELEVATOR_DOOR, "エレベーター")
    c.slot(1, 6, 5, PANEL, "パネル")
    c.start(0, 4, 3)
    c.put(1, 1, LAMP)
    c.put(7, 1, LAMP)
    return c


def map41():
    return elevator(41, "ハーピーの塔・エレベーター", CASTLE_WALL)


def harpy_floor(number, name):
    c = indoors(number, name, 30, 24, METAL, CASTLE_WALL)
    c.rect(13, 19, 4, 4, CASTLE_WALL)
    c.slot(0, 14, 19, ELEVATOR_DOOR, "エレベーターへ")
    c.put(15, 19, ELEVATOR_DOOR)
    c.start(0, 13, 18)                   # beside the lift door: he arrives facing down
    for x in (5, 24):
        c.put(x, 0, TORCH)
    return c


def map42():
    # 2F: the feather gallery; rooms off a cross corridor, the switch in the far west room.
    c = harpy_floor(42, "ハーピーの塔・2階")
    c.art(1, 1, """
@@@@@@@@@@@@@@@@@@@@@@@@@@@@
@......@.......@...........@
@......@.......@...........@
@......@@@@.@@@@...........@
@@@.@@@@.........@@@@.@@@@@@
@..................@.......@
@..................@.......@
@@@@@@.@@@@aaaa@@@@@.......@
@......@...aaaa..........@@@
@......@...aaaa..........@..
@......@@@@aaaa@@@@@@@@..@..
@..........aaaa........@....
@@@@@@@@@@@aaaa@@@@@@@@@@@@.
............................
""", {".": METAL, "@": CASTLE_WALL, "a": RED_CARPET})
    c.rect(1, 14, 28, 4, METAL)
    c.slot(1, 2, 9, PANEL, "スイッチ")
    for x, y in ((3, 2), (4, 2), (12, 2), (20, 3), (25, 7), (9, 6)):
        c.put(x, y, PILLAR)
    for x, y in ((22, 2), (23, 2), (26, 16), (2, 16)):
        c.put(x, y, BARREL)
    return c


def map43():
    # 3F: a maze of screens round the lift shaft; the switch in the north-east corner.
    c = harpy_floor(43, "ハーピーの塔・3階")
    maze(c, 0, 0, 14, 8, METAL, CASTLE_WALL, 43, loops=5)
    c.rect(1, 17, 28, 2, METAL)
    c.put(3, 16, METAL)
    c.put(25, 16, METAL)
    c.vline(28, 1, 16, CASTLE_WALL)
    c.slot(1, 27, 0, PANEL, "スイッチ")
    return c


def map44():
    # 4F: the way from the lift to the harpy's hall runs through three barriers,
    # one after the other; only with all three switches on does it open.
    c = harpy_floor(44, "ハーピーの塔・4階")
    c.rect(1, 1, 28, 17, CASTLE_WALL)
    c.rect(4, 12, 22, 6, METAL)   # the landing
    c.rect(2, 14, 2, 4, METAL)
    c.vline(14, 4, 11, METAL)     # the barrier corridor
    c.vline(15, 4, 11, CASTLE_WALL)
    c.slot(3, 14, 10, BARRIER, "バリア1")
    c.slot(4, 14, 8, BARRIER, "バリア2")
    c.slot(5, 14, 6, BARRIER, "バリア3")
    c.rect(8, 1, 14, 3, RED_CARPET)      # the harpy's hall
    c.put(14, 3, RED_CARPET)
    c.slot(1, 14, 1, GREAT_DOOR, "ボス7へ")
    c.slot(2, 15, 1, PANEL, "扉の札")
    c.start(1, 14, 3)
    for x in (8, 21):
        c.put(x, 1, PILLAR)
    # Side rooms off the landing: perches and feathers.
    c.rect(4, 5, 7, 5, METAL)
    c.vline(7, 10, 11, METAL)
    c.rect(19, 5, 7, 5, METAL)
    c.vline(22, 10, 11, METAL)
    for x, y in ((5, 6), (9, 6), (20, 8), (24, 6)):
        c.put(x, y, BARREL)
    return c


def map45():
    # 炎の水晶の神殿: a red-pillared hall; the crystal's chest on the altar.
    c = indoors(45, "炎の水晶の神殿", 22, 20, RED_CARPET, LACQUER_WALL)
    c.rect(1, 1, 20, 18, CASTLE_FLOOR)
    c.slot(0, 10, 19, DOORWAY, "チェノルタウンへ4")
    c.start(0, 10, 17)
    path(c, [(10, 18), (10, 5)], RED_CARPET, 2)
    for y in (6, 9, 12, 15):
        c.put(7, y, PILLAR)
        c.put(14, y, PILLAR)
    c.rect(7, 1, 8, 4, RED_CARPET)
    c.slot(1, 10, 2, CHEST, "宝箱")
    c.put(11, 2, MAGIC_CIRCLE)
    c.put(8, 1, LAMP)                    # braziers by the altar
    c.put(13, 1, LAMP)
    c.put(2, 2, PLANT)
    c.put(19, 2, PLANT)
    return c


def map46():
    # ゲアゲス城への地下道: a long maze under the sea. Seven cracked walls stand
    # on the one way through; seven more close side passages.
    c = indoors(46, "ゲアゲス城への地下道", 44, 30, DUNGEON_FLOOR, BARE_WALL)
    cell = maze(c, 1, 1, 21, 14, DUNGEON_FLOOR, BARE_WALL, 46, loops=0)
    a, b = cell(0, 13), cell(20, 0)
    c.slot(0, a[0], a[1] + 1, STAIRS_UP, "地下道へ3")
    c.start(0, a[0], a[1] - 0)
    c.slot(1, b[0], b[1] - 1, STAIRS_UP, "地下道へ4")
    c.start(1, b[0] - 1 if c.get(b[0] - 1, b[1]) == DUNGEON_FLOOR else b[0], b[1] + (0 if c.get(b[0] - 1, b[1]) == DUNGEON_FLOOR else 1))
    way = route(c, a, b, {DUNGEON_FLOOR})
    on_way = set(way)
    # Joints between rooms: cells with one even coordinate (relative to the maze).
    joint = lambda p: ((p[0] - 1) % 2 == 0) != ((p[1] - 1) % 2 == 0)
    main = [p for p in way[3:-3] if joint(p)]
    picks = [main[i * len(main) // 7 + len(main) // 14] for i in range(7)]
    sides = []
    for p in way:
        x, y = p
        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if q not in on_way and joint(q) and c.get(*q) == DUNGEON_FLOOR and q not in sides:
                sides.append(q)
    step = max(1, len(sides) // 7)
    picks += sides[::step][:7]
    if len(picks) != 14:
        raise ValueError(f"map 46: {len(picks)} places for the 14 walls")
    for k, (x, y) in enumerate(picks):
        c.slot(2 + k, x, y, CRACKED_TOWER, f"カベ{12 + k}")
    for p in sides[1::5]:
        if p not in picks:
            c.put(*p, RUBBLE)
    return c


def map47():
    # ゲアゲス城への出口: the shrine over the passage's mouth, on a barren ridge.
    c = outdoors(47, "ゲアゲス城への出口", 40, 30, ground=DIRT, edge=CLIFF, deco=(RUBBLE, DIRT, DIRT))
    c.rect(4, 18, 10, 8, RUIN_FLOOR)
    c.frame(4, 18, 10, 8, RUIN_WALL)
    c.slot(0, 8, 21, STAIRS_DOWN, "地下2階へ3")
    c.start(0, 8, 23)
    for x, y in ((6, 20), (11, 20)):
        c.put(x, y, BROKEN_PILLAR)
    c.rect(20, 1, 6, 28, CHASM)          # the rift: the one crossing is the old bridge
    c.hline(14, 20, 25, BRIDGE)
    path(c, [(26, 14), (30, 14), (30, 8), (34, 8)], RUIN_FLOOR)
    path(c, [(8, 14), (20, 14)], RUIN_FLOOR)
    c.vline(8, 15, 17, RUIN_FLOOR)
    c.put(8, 18, RUIN_FLOOR)
    c.slot(1, 39, 8, RUIN_FLOOR, "最後の城前へ")
    c.rect(34, 8, 5, 1, RUIN_FLOOR)
    c.start(1, 37, 8)
    return c


def map48():
    # ゲアゲス城前: the dark castle behind a chasm; tent C pitched by the road.
    c = outdoors(48, "ゲアゲス城前", 50, 40, ground=DIRT, edge=CLIFF, deco=(RUBBLE, DIRT, DIRT))
    path(c, [(0, 30), (24, 30), (24, 14)], RUIN_FLOOR, 2)
    c.slot(0, 0, 30, RUIN_FLOOR, "祠へ")
    c.put(0, 31, ROCK)
    c.start(0, 2, 30)
    c.rect(8, 24, 4, 2, TENT)
    c.slot(1, 9, 26, TENT_DOOR, "テントCへ")
    c.slot(2, 10, 26, TENT_DOOR, "テントCへ")
    c.start(1, 9, 28)
    c.rect(1, 16, 48, 4, CHASM)
    c.rect(24, 16, 2, 4, BRIDGE)
    c.rect(8, 1, 34, 14, CASTLE_WALL)
    for x in range(9, 41, 2):            # battlements
        c.put(x, 1, BROKEN_PILLAR)
    for x in (8, 13, 36, 41):
        c.rect(x, 4, 1, 11, PILLAR)
    for x in (16, 20, 29, 33):
        c.put(x, 8, TORCH)
    c.slot(3, 24, 14, GREAT_DOOR, "最後の城へ")
    c.slot(4, 25, 14, GREAT_DOOR, "最後の城へ")
    c.start(2, 24, 21)
    c.rect(24, 15, 2, 1, RUIN_FLOOR)
    return c


def castle_floor(number, name, w=30, h=24, floor=CASTLE_FLOOR, wall=CASTLE_WALL):
    c = indoors(number, name, w, h, floor, wall)
    for x in range(3, w - 2, 6):
        c.put(x, 0, TORCH)
    return c


def map49():
    # ゲアゲス城・1階: the entrance hall; the elevator at the end of the red carpet.
    c = castle_floor(49, "ゲアゲス城・1階", 32, 26)
    c.slot(0, 15, 25, ARCHWAY, "最後の城前へ2")
    c.slot(1, 16, 25, ARCHWAY, "最後の城前へ2")
    c.start(0, 15, 23)
    path(c, [(15, 24), (15, 4)], RED_CARPET, 2)
    c.rect(13, 1, 6, 2, CASTLE_WALL)
    c.slot(2, 15, 2, ELEVATOR_DOOR, "エレベーター2へ")
    c.put(16, 2, ELEVATOR_DOOR)
    c.start(1, 15, 4)
    for y in (6, 10, 14, 18):
        c.put(11, y, PILLAR)
        c.put(20, y, PILLAR)
    # Guard rooms west and east, and a flooded cellar corner.
    c.vline(7, 1, 24, CASTLE_WALL)
    c.vline(24, 1, 24, CASTLE_WALL)
    c.put(7, 12, ARCHWAY)
    c.put(24, 17, ARCHWAY)
    c.rect(2, 3, 4, 2, POOL)
    for x, y in ((2, 20), (3, 20), (4, 22), (27, 3), (28, 3), (29, 21)):
        c.put(x, y, BARREL)
    c.put(27, 10, THRONE)
    return c


def map50():
    return elevator(50, "ゲアゲス城・エレベーター", CASTLE_WALL)


def quiz_floor(number, name, sign, seed, room_x, floor):
    # A floor with a quiz master's studio; its door plate beside the entrance.
    c = castle_floor(number, name)
    c.rect(1, 1, 28, 22, floor)
    c.rect(13, 19, 4, 4, CASTLE_WALL)
    c.slot(0, 14, 19, ELEVATOR_DOOR, "エレベーター2へ")
    c.put(15, 19, ELEVATOR_DOOR)
    c.start(0, 13, 18)                   # beside the lift door: he arrives facing down
    c.rect(room_x, 1, 12, 8, CASTLE_WALL)
    c.rect(room_x + 1, 1, 10, 6, CARPET)   # the studio, seen through its glass
    c.slot(1, room_x + 5, 8, GREAT_DOOR, "クイズの間へ")
    c.slot(2, room_x + 6, 8, TABLET, sign)
    c.start(1, room_x + 5, 10)
    c.scatter((PILLAR,), floor, 17, seed, (1, 10, 28, 7))
    clear = {(room_x + 5, 9), (room_x + 5, 10), (14, 17), (14, 18), (15, 18)}
    for p in clear:
        c.put(*p, floor)
    path(c, [(14, 17), (14, 12), (room_x + 5, 12), (room_x + 5, 10)], RED_CARPET)
    return c


def map51():
    c = quiz_floor(51, "ゲアゲス城・2階", "看板", 51, 3, WOOD)
    c.rect(18, 2, 9, 5, POOL)
    return c


def map52():
    c = quiz_floor(52, "ゲアゲス城・3階", "看板", 52, 16, MOSS)
    for x in range(2, 13, 3):
        c.put(x, 3, SHELF)
        c.put(x + 1, 3, SHELF)
    return c


def map53():
    # ゲアゲス城・4階: a long gallery of statues to メデューサ's door.
    c = castle_floor(53, "ゲアゲス城・4階", floor=DUNGEON_FLOOR, wall=BARE_WALL)
    c.rect(13, 19, 4, 4, BARE_WALL)
    c.slot(0, 14, 19, ELEVATOR_DOOR, "エレベーター2へ")
    c.put(15, 19, ELEVATOR_DOOR)
    c.start(0, 13, 18)                   # beside the lift door: he arrives facing down
    c.rect(1, 1, 28, 3, BARE_WALL)
    c.slot(1, 14, 3, GREAT_DOOR, "中ボス7へ")
    c.slot(2, 15, 3, TABLET, "扉の札")
    c.start(1, 14, 5)
    path(c, [(14, 17), (14, 4)], RED_CARPET)
    for y in (6, 9, 12, 15):
        for x in (5, 9, 20, 24):
            c.put(x, y, BROKEN_PILLAR if (x + y) % 4 else PILLAR)
    return c


def map54():
    # ゲアゲス城・ゲアゲスの部屋前: the antechamber of 彩遅.
    c = castle_floor(54, "ゲアゲス城・ゲアゲスの部屋前", 24, 20, floor=CARPET)
    c.slot(0, 11, 19, STAIRS_DOWN, "最後の城4階へ2")
    c.start(0, 11, 17)
    path(c, [(11, 18), (11, 3)], RED_CARPET, 2)
    c.slot(1, 11, 1, GREAT_DOOR, "大ボス7へ")
    c.put(12, 1, GREAT_DOOR)
    c.slot(2, 13, 1, TABLET, "扉の札")
    c.start(1, 11, 4)
    for y in (5, 9, 13):
        c.put(7, y, PILLAR)
        c.put(16, y, PILLAR)
    c.put(3, 8, PLANT)
    c.put(20, 8, PLANT)
    return c


def map55():
    # ゲアゲス城・屋上: the open roof under a black sky; ゲアゲス waits at the far end.
    c = Canvas(55, "ゲアゲス城・屋上", 30, 26, 0)
    c.rect(1, 1, 28, 24, RUIN_FLOOR)     # weathered flagstones open to the sky
    c.frame(0, 0, 30, 26, CASTLE_WALL)
    for x in range(1, 29, 2):
        c.put(x, 0, PILLAR)
    c.rect(12, 22, 6, 3, CASTLE_WALL)
    c.slot(0, 14, 22, ELEVATOR_DOOR, "エレベーター2へ")
    c.start(0, 14, 20)
    path(c, [(14, 21), (14, 4)], RED_CARPET, 2)
    c.rect(10, 1, 10, 4, CASTLE_FLOOR)
    c.frame(10, 1, 10, 4, RED_CARPET)
    c.slot(1, 14, 3, MAGIC_CIRCLE, "最終ボスへ")
    c.put(15, 2, THRONE)
    for x, y in ((9, 1), (20, 1), (4, 10), (25, 10), (4, 17), (25, 17)):
        c.put(x, y, TORCH if y == 1 else BROKEN_PILLAR)
    return c


MAPS = [map41, map42, map43, map44, map45, map46, map47, map48, map49, map50, map51, map52, map53, map54,
        map55]
