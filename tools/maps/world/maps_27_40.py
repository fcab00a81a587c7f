"""The lighthouse, the power station, the ice cave with the warp machine, the
sky town and the lower harpy tower."""
from common import *  # noqa: F401,F403


def map27():
    # 灯台・1階: a round keeper's room; the spiral stair in the middle goes up.
    c = indoors(27, "灯台・1階", 18, 16, WOOD, LIGHTHOUSE_WALL)
    for x, y in ((1, 1), (2, 1), (1, 2), (16, 1), (15, 1), (16, 2), (1, 14), (1, 13), (2, 14), (16, 14), (16, 13), (15, 14)):
        c.put(x, y, LIGHTHOUSE_WALL)
    c.slot(0, 8, 15, DOORWAY, "海岸へ3")
    c.start(0, 8, 13)
    c.rect(7, 5, 4, 4, CARPET)
    c.slot(1, 9, 6, STAIRS_UP, "灯台最上階へ")
    c.put(8, 6, PILLAR)
    c.start(1, 9, 8)
    c.put(3, 3, BED_HEAD)
    c.put(3, 4, BED_FOOT)
    c.put(13, 3, SHELF)
    c.put(14, 3, SHELF)
    c.put(3, 11, TABLE)
    c.put(4, 11, CHAIR)
    c.put(14, 11, BARREL)
    c.put(13, 12, CRATE)
    return c


def map28():
    # 灯台・2階: the lamp room; the timer box on the north wall feeds the power station.
    c = indoors(28, "灯台・2階", 16, 14, METAL, LIGHTHOUSE_WALL)
    for x, y in ((1, 1), (14, 1), (1, 12), (14, 12)):
        c.put(x, y, LIGHTHOUSE_WALL)
    c.slot(0, 7, 11, STAIRS_DOWN, "灯台へ2")
    c.start(0, 8, 10)                    # off the line of the stairs, or the held key walks him back
    c.rect(6, 5, 4, 3, MACHINE)          # the great lamp
    c.put(7, 6, LAMP)
    c.put(8, 6, LAMP)
    c.slot(1, 11, 1, PANEL, "タイマー電源")
    c.start(1, 11, 2)
    c.put(4, 1, WINDOW)
    c.put(2, 6, WINDOW)
    c.put(13, 6, WINDOW)
    return c


def map29():
    # 変電所前: the road from the coast ends at the fenced power station's gate.
    c = outdoors(29, "変電所前", 42, 32, seed=29)
    path(c, [(20, 31), (20, 14)], DIRT, 2)
    c.slot(0, 20, 31, DIRT, "海岸へ4")
    c.put(21, 31, TREE)
    c.start(0, 20, 28)
    c.rect(5, 2, 32, 11, DIRT)
    c.frame(5, 2, 32, 11, FENCE)
    c.scatter((PYLON,), DIRT, 5, 29, (6, 3, 30, 9))
    c.rect(16, 4, 10, 6, MACHINE)
    c.slot(1, 20, 12, DIRT, "変電所内へ")
    c.put(21, 12, FENCE)
    c.rect(19, 9, 4, 3, DIRT)
    c.start(1, 20, 14)
    c.slot(2, 18, 13, SIGNPOST, "看板")
    for x in (12, 28):
        c.put(x, 14, LAMP)
    c.rect(30, 20, 8, 6, WATER)          # a cooling pond
    c.rect(31, 21, 6, 4, DEEP)
    return c


def map30():
    # 変電所内: the yard inside the fence. Two cracked walls in the inner fence
    # lead to the building; two more close the store pen with chest 19.
    c = outdoors(30, "変電所内", 44, 32, ground=DIRT, edge=FENCE, deco=None)
    c.border = TREE
    c.scatter((PYLON, PYLON, CRATE), DIRT, 9, 30)
    path(c, [(21, 31), (21, 19)], COBBLE, 2)
    c.slot(0, 21, 31, COBBLE, "変電所前へ2")
    c.slot(1, 22, 31, COBBLE, "変電所前へ2")
    c.start(0, 21, 28)
    # The inner fence before the building, with wall 4 and wall 5.
    c.hline(18, 1, 42, CHASM)
    c.rect(1, 1, 42, 17, DIRT)
    c.scatter((PYLON,), DIRT, 8, 31, (1, 10, 42, 8))
    c.hline(18, 1, 42, FENCE)
    c.slot(4, 21, 18, CRACKED_RUIN, "カベ5")
    c.slot(5, 22, 18, CRACKED_RUIN, "カベ6")
    c.slot(8, 19, 19, SIGNPOST, "看板")
    path(c, [(21, 17), (21, 7)], COBBLE, 2)
    c.rect(12, 1, 20, 5, MACHINE)
    c.hline(5, 12, 31, HOUSE_WALL)
    c.slot(2, 21, 5, DOOR, "変電所建物へ")
    c.slot(3, 22, 5, DOOR, "変電所建物へ")
    c.start(1, 21, 7)
    # The store pen in the south-west, behind walls 6 and 7 one after the other.
    c.room(2, 22, 12, 8, DIRT, FENCE)
    c.room(4, 24, 6, 4, DIRT, FENCE)
    c.slot(6, 13, 25, CRACKED_RUIN, "カベ7")
    c.slot(7, 9, 26, CRACKED_RUIN, "カベ8")
    c.slot(9, 5, 25, CHEST, "宝箱")
    for x, y in ((3, 23), (12, 28), (6, 25)):
        c.put(x, y, CRATE)
    c.put(3, 28, BARREL)
    return c


def map31():
    # 変電所・建物内1: a hall of humming machines; the crystal room's door lies
    # behind the cracked wall at the end of the east corridor.
    c = indoors(31, "変電所・建物内1", 30, 22, METAL, IN_WALL)
    c.slot(0, 14, 21, DOORWAY, "変電所内へ2")
    c.start(0, 14, 19)
    for y in (3, 7, 11, 15):
        c.rect(3, y, 8, 2, MACHINE)
        c.rect(18, y, 6, 2, MACHINE)
    c.vline(25, 1, 17, IN_WALL)
    c.slot(2, 25, 18, CRACKED_TOWER, "カベ9")
    c.vline(25, 18, 20, IN_WALL)
    c.put(25, 18, CRACKED_TOWER)
    c.slot(1, 27, 1, DOORWAY, "雷の水晶の間へ")
    c.start(1, 27, 3)
    c.slot(3, 1, 1, CHEST, "宝箱")
    c.hline(2, 1, 2, IN_WALL)
    c.put(2, 1, IN_WALL)
    c.put(1, 2, METAL)
    return c


def map32():
    # 変電所・建物内2: the thunder crystal's chamber.
    c = indoors(32, "変電所・建物内2", 20, 16, METAL, IN_WALL)
    c.slot(0, 9, 15, DOORWAY, "変電所建物へ2")
    c.start(0, 9, 13)
    c.rect(6, 2, 8, 5, RED_CARPET)
    c.slot(1, 9, 3, CHEST, "宝箱")
    for x, y in ((5, 2), (14, 2), (5, 7), (14, 7)):
        c.put(x, y, PYLON)
    for y in (9, 11):
        c.put(2, y, MACHINE)
        c.put(17, y, MACHINE)
    return c


def map33():
    # 氷の洞窟前: a snowfield; the cave mouth in the ice cliffs to the north-east.
    c = outdoors(33, "氷の洞窟前", 46, 34, ground=SNOW, edge=SNOWY_FIR, deco=None)
    c.scatter((SNOWY_FIR, SNOWY_FIR, ICE_WALL), SNOW, 11, 33)
    path(c, [(0, 20), (14, 20), (14, 10), (32, 10), (32, 4)], DIRT)
    c.slot(0, 0, 20, SNOW, "チェノルタウンへ3")
    c.start(0, 2, 20)
    c.rect(26, 1, 16, 3, ICE_WALL)
    c.slot(1, 32, 3, ICE_FLOOR, "氷の洞窟へ")
    c.slot(2, 33, 3, ICE_FLOOR, "氷の洞窟へ")
    c.rect(32, 4, 2, 2, DIRT)
    c.start(1, 32, 6)
    c.rect(6, 25, 14, 5, WATER)          # a half-frozen lake
    c.rect(8, 26, 10, 3, ICE_FLOOR)
    for x, y in ((24, 14), (25, 14), (24, 15), (36, 22), (37, 22), (30, 27)):
        c.put(x, y, ICE_WALL)
    return c


def map34():
    # ワープマシーン前: the cave hall before the old warp machine.
    c = indoors(34, "ワープマシーン前", 34, 26, ICE_FLOOR, ICE_WALL)
    for i, x in enumerate((15, 16, 17)):
        c.slot(i, x, 25, ICE_FLOOR, "氷の洞窟前へ2")
    c.start(0, 16, 23)
    c.art(1, 1, """
XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
XXXXXXXXXXXX........XXXXXXXXXXXX
XXXXXXXXXX............XXXXXXXXXX
XXXXXXX..................XXXXXXX
XXXXX......................XXXXX
XXXX........................XXXX
XXX..........................XXX
XX............................XX
XX....XX..............XX......XX
XX...XXXX............XXXX.....XX
XX....XX..............XX......XX
XX............................XX
XXX..........................XXX
XXXX........................XXXX
XXXXX......................XXXXX
XXXXXXX..................XXXXXXX
XXXXXXXXX..............XXXXXXXXX
XXXXXXXXXXX..........XXXXXXXXXXX
XXXXXXXXXXXXX......XXXXXXXXXXXXX
XXXXXXXXXXXXXX....XXXXXXXXXXXXXX
XXXXXXXXXXXXXX....XXXXXXXXXXXXXX
XXXXXXXXXXXXXX....XXXXXXXXXXXXXX
XXXXXXXXXXXXXX....XXXXXXXXXXXXXX
XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
""", {".": ICE_FLOOR, "X": ICE_WALL})
    c.rect(15, 22, 3, 3, ICE_FLOOR)
    # The machine house in the north.
    c.rect(13, 1, 8, 2, METAL)
    c.hline(2, 13, 20, MACHINE)
    c.slot(3, 16, 2, ELEVATOR_DOOR, "ワープマシンへ")
    c.start(1, 16, 4)
    c.slot(6, 18, 3, SIGNPOST, "看板")
    # The way on into the deep cave, west.
    c.rect(1, 9, 2, 2, ICE_FLOOR)
    c.slot(4, 0, 9, ICE_FLOOR, "氷の洞窟内へ")
    c.slot(5, 0, 10, ICE_FLOOR, "氷の洞窟内へ")
    c.start(2, 3, 9)
    return c


def map35():
    # 氷の洞窟内: a maze of ice with dead ends; the fairy lives at the far end.
    c = indoors(35, "氷の洞窟内", 40, 30, ICE_FLOOR, ICE_WALL)
    maze(c, 1, 1, 18, 12, ICE_FLOOR, ICE_WALL, 35, loops=6)
    c.vline(38, 1, 25, ICE_WALL)
    c.hline(25, 1, 38, ICE_WALL)
    c.put(37, 25, ICE_FLOOR)             # the maze opens on the entry hall at its south-east corner
    c.put(5, 25, ICE_FLOOR)              # and once more at the west: a second way up
    # The way in at the south-east, the fairy's grotto at the top left.
    c.rect(1, 26, 38, 3, ICE_FLOOR)
    c.scatter((ICE_WALL,), ICE_FLOOR, 9, 35, (1, 27, 30, 2))
    c.slot(0, 39, 27, ICE_FLOOR, "氷の洞窟内へ2")
    c.slot(1, 39, 28, ICE_FLOOR, "氷の洞窟内へ2")
    c.start(0, 36, 27)
    c.rect(1, 1, 5, 3, ICE_FLOOR)        # the fairy's grotto, top left
    c.hline(4, 1, 5, ICE_WALL)
    c.put(5, 4, ICE_FLOOR)
    c.put(6, 2, ICE_WALL)
    c.put(6, 3, ICE_WALL)
    c.put(6, 1, ICE_WALL)
    c.slot(2, 2, 1, MAGIC_CIRCLE, "氷の妖精")
    c.slot(3, 3, 1, MAGIC_CIRCLE, "氷の妖精")
    c.start(1, 3, 3)
    return c


def map36():
    # ワープマシーン: the machine room; the pad sends the party where the machine points.
    c = indoors(36, "ワープマシーン", 16, 13, METAL, IN_WALL)
    c.rect(5, 1, 6, 2, MACHINE)
    c.slot(1, 7, 3, PANEL, "ワープマシーン")
    c.put(8, 3, MACHINE)
    c.start(1, 7, 4)
    c.slot(0, 7, 7, WARP_PAD, "ワープ")
    c.start(0, 7, 11)
    c.rect(1, 9, 2, 3, MACHINE)
    c.rect(13, 9, 2, 3, MACHINE)
    for x in (2, 13):
        c.put(x, 1, PYLON)
    return c


def map37():
    # スカイタウン前: the warp hut lands on the clouds; the town gate lies east.
    c = outdoors(37, "スカイタウン前", 44, 30, ground=CLOUD_FLOOR, edge=CLOUD, deco=None)
    blobs(c, CLOUD, CLOUD_FLOOR, 14, 37, (1, 1, 42, 9))
    blobs(c, CLOUD, CLOUD_FLOOR, 14, 38, (1, 19, 42, 10))
    c.rect(4, 6, 8, 4, METAL)
    c.hline(9, 4, 11, MACHINE)
    c.slot(0, 7, 9, ELEVATOR_DOOR, "ワープマシンへ")
    c.start(0, 7, 11)
    c.slot(4, 9, 10, SIGNPOST, "看板")
    path(c, [(7, 12), (7, 15), (41, 15)], PLAZA, 2)
    c.rect(40, 12, 3, 6, PLAZA)
    for i, y in enumerate((14, 15, 16)):
        c.slot(1 + i, 43, y, PLAZA, "スカイタウンへ")
    c.start(1, 40, 15)
    c.slot(5, 38, 13, SIGNPOST, "看板")
    for x, y in ((39, 12), (39, 18)):
        c.put(x, y, LAMP)
    return c


def map38():
    # スカイタウン: streets on the clouds; the harpy's tower rises at the north end.
    c = outdoors(38, "スカイタウン", 48, 36, ground=CLOUD_FLOOR, edge=CLOUD, deco=None)
    blobs(c, CLOUD, CLOUD_FLOOR, 10, 38, (1, 1, 16, 4))
    blobs(c, CLOUD, CLOUD_FLOOR, 10, 39, (31, 1, 16, 5))
    blobs(c, CLOUD, CLOUD_FLOOR, 12, 40, (1, 33, 46, 2))
    path(c, [(0, 25), (46, 25)], PLAZA, 2)
    path(c, [(23, 26), (23, 6)], PLAZA, 2)
    c.slot(0, 0, 25, PLAZA, "ワープマシン前へ")
    c.slot(1, 0, 26, PLAZA, "ワープマシン前へ")
    c.start(0, 2, 25)
    # The harpy tower's foot.
    c.rect(18, 1, 12, 5, CASTLE_WALL)
    c.rect(20, 1, 8, 2, ROOF)
    c.slot(2, 23, 5, ARCHWAY, "タワー2へ")
    c.put(24, 5, ARCHWAY)
    c.start(1, 23, 7)
    # Inn, item shop (north side), pub, weapon shop (south side): two-door houses.
    houses = [(3, 17, 3, 2, None, "ホテルへ2"), (33, 17, 5, 3, ITEM_SIGN, "アイテム屋へ3"),
              (5, 29, 7, 4, PUB_SIGN, "パブへ3"), (33, 29, 9, 5, WEAPON_SIGN, "武器屋へ3")]
    for x, y, s, st, sign, label in houses:
        c.house(x, y, 10, 4, sign, sign_dx=2)
        c.put(x + 5, y + 2, DOOR)
        c.slot(s, x + 4, y + 2, None, label)
        c.slot(s + 1, x + 5, y + 2, None, label)
        c.start(st, x + 4, y + 3)
        if y + 3 < 25:
            c.rect(x + 4, y + 3, 2, 25 - y - 3, PLAZA)
        else:  # the south row fronts its own lane, joined to the main road round the house
            c.hline(y + 3, x - 1, x + 10, PLAZA)
            c.vline(x - 1, 27, y + 3, PLAZA)
    c.rect(30, 8, 8, 6, PLAZA)
    c.put(33, 10, WELL)
    for x, y in ((12, 24), (34, 24), (12, 27), (34, 27)):
        c.put(x, y, LAMP)
    c.rect(5, 6, 8, 6, FLOWER_BED)
    return c


def map39():
    # ハーピーの塔・1階: the lobby with the elevator; the electrical room to the west.
    c = indoors(39, "ハーピーの塔・1階", 30, 22, METAL, CASTLE_WALL)
    c.slot(0, 14, 21, ARCHWAY, "スカイタウンへ2")
    c.start(0, 14, 19)
    path(c, [(14, 20), (14, 4)], RED_CARPET, 2)
    c.rect(12, 1, 6, 2, CASTLE_WALL)
    c.slot(2, 14, 2, ELEVATOR_DOOR, "エレベーターへ")
    c.put(15, 2, ELEVATOR_DOOR)
    c.start(2, 14, 4)
    c.slot(3, 17, 3, PANEL, "スイッチ")
    c.vline(7, 1, 20, CASTLE_WALL)
    c.put(7, 10, DOORWAY)
    c.slot(1, 0, 10, DOORWAY, "電気室へ")
    c.start(1, 2, 10)
    for y in (6, 10, 14):
        c.put(11, y, PILLAR)
        c.put(18, y, PILLAR)
    c.rect(22, 5, 6, 10, CARPET)
    c.put(24, 8, TABLE)
    c.put(25, 8, TABLE)
    for x in (24, 25):
        c.put(x, 9, CHAIR)
    return c


def map40():
    # ハーピーの塔・電気室: the dynamo; its dead switchboard wakes with the fourth member's art.
    c = indoors(40, "ハーピーの塔・電気室", 20, 14, METAL, IN_WALL)
    c.slot(0, 19, 7, DOORWAY, "タワー2へ2")
    c.start(0, 17, 7)
    c.rect(2, 2, 6, 4, MACHINE)
    c.rect(2, 9, 6, 3, MACHINE)
    c.slot(1, 10, 1, PANEL, "配電盤")
    for x in (13, 15):
        c.put(x, 2, PYLON)
        c.put(x, 11, PYLON)
    return c


MAPS = [map27, map28, map29, map30, map31, map32, map33, map34, map35, map36, map37, map38, map39, map40]
