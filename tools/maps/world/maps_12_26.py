"""The second town, the tower of ヘルガロン, the theme park, the coast and the island."""
from common import *  # noqa: F401,F403


def map12():
    # チェノルタウン: a walled Chinese-style town. The main road runs west to the
    # drawbridge, north to the tower; the rocky east quarter (temple, ice-cave
    # path) stays shut behind cracked walls until the second member's art.
    c = outdoors(12, "チェノルタウン", 54, 38, seed=12)
    c.rect(1, 1, 39, 36, GRASS)
    c.scatter((FLOWERS, TALLGRASS), GRASS, 19, 12)
    path(c, [(0, 18), (39, 18)], COBBLE, 2)            # main road from the west gate
    path(c, [(24, 0), (24, 18)], COBBLE, 2)            # north road to the tower
    c.slot(0, 0, 18, COBBLE, "チェノルタウン前へ2")
    c.slot(1, 0, 19, COBBLE, "チェノルタウン前へ2")
    c.start(0, 2, 18)
    c.slot(7, 24, 0, COBBLE, "タワー前へ")
    c.slot(8, 25, 0, COBBLE, "タワー前へ")
    c.start(6, 24, 2)
    for x in (22, 27):
        c.put(x, 1, LAMP)
    # Dwellings of the north quarter.
    for x, y, w in ((4, 3, 7), (13, 5, 6), (29, 3, 8), (30, 8, 5)):
        c.house(x, y, w, w // 2, None, roof=PAGODA_ROOF)
        c.put(x + w // 2, y + 3, DIRT)
    c.rect(4, 8, 7, 2, FLOWER_BED)
    c.put(18, 9, WELL)
    # North row: inn, pub, weapon shop.
    shops = [(3, 8, 3, None, 2, 1, "ホテルへ1"), (12, 8, 3, PUB_SIGN, 3, 2, "パブへ2"),
             (29, 8, 3, WEAPON_SIGN, 4, 3, "武器屋へ2")]
    for x, w, ddx, sign, s, st, label in shops:
        c.house(x, 13, w, ddx, sign, roof=PAGODA_ROOF)
        c.slot(s, x + ddx, 15, DOOR, label)
        c.start(st, x + ddx, 16)
        c.vline(x + ddx, 16, 17, DIRT)
    c.put(2, 15, LAMP)
    c.put(11, 15, LAMP)
    # South row: item shop and the herb doctor's house (リンファ's home).
    c.house(3, 21, 8, 4, ITEM_SIGN, roof=PAGODA_ROOF)
    c.slot(5, 7, 23, DOOR, "アイテム屋へ2")
    c.start(4, 7, 24)
    c.vline(7, 20, 22, DIRT)
    c.house(12, 21, 9, 5, None, roof=PAGODA_ROOF, rows=3)
    c.put(13, 24, LACQUER_WALL)
    c.put(19, 24, LACQUER_WALL)
    c.slot(6, 17, 24, DOOR, "パートナー2へ")
    c.start(5, 17, 25)
    c.vline(17, 20, 23, DIRT)
    c.rect(12, 26, 9, 2, FLOWER_BED)
    c.put(16, 26, DIRT)
    c.put(17, 26, DIRT)
    # The plaza with its well, and the canal (the boat can sail it).
    c.rect(27, 21, 10, 7, PLAZA)
    c.put(31, 24, WELL)
    for x, y in ((27, 21), (36, 21), (27, 27), (36, 27)):
        c.put(x, y, LAMP)
    c.rect(2, 29, 30, 4, WATER)
    c.rect(4, 30, 26, 2, DEEP)
    path(c, [(24, 20), (24, 36)], COBBLE, 2)
    c.vline(24, 29, 32, BRIDGE)
    c.vline(25, 29, 32, BRIDGE)
    c.rect(26, 33, 12, 3, GRASS)
    c.house(27, 32, 6, 3, None, roof=PAGODA_ROOF)   # a dwelling by the south lane
    # The east quarter: rock from top to bottom, the cracked wall in the road.
    c.vline(40, 1, 36, TOWN_WALL)
    c.rect(41, 1, 12, 36, GRASS)
    c.scatter((ROCK, TALLGRASS), GRASS, 17, 40, (41, 1, 12, 23))
    c.slot(13, 40, 18, CRACKED_RUIN, "カベ10")
    c.slot(12, 39, 16, SIGNPOST, "看板")
    path(c, [(41, 18), (46, 18), (46, 6)], DIRT)
    # The temple of the fire crystal.
    c.rect(42, 1, 10, 4, PAGODA_ROOF)
    c.hline(5, 42, 51, LACQUER_WALL)
    c.slot(9, 46, 5, DOOR, "神殿へ")
    c.slot(10, 47, 5, DOOR, "神殿へ")
    c.start(7, 46, 6)
    c.put(44, 6, LAMP)
    c.put(49, 6, LAMP)
    # Below a second rock line and its cracked wall: the snowy path to the ice cave.
    c.hline(24, 41, 52, TOWN_WALL)
    c.slot(14, 46, 24, CRACKED_RUIN, "カベ11")
    c.vline(46, 19, 23, DIRT)
    c.rect(41, 25, 12, 12, SNOW)
    c.scatter((SNOWY_FIR,), SNOW, 9, 41, (41, 25, 12, 12))
    path(c, [(46, 25), (46, 30), (53, 30)], DIRT)
    c.slot(11, 53, 30, SNOW, "氷の洞窟前へ")
    c.start(8, 51, 30)
    return c


def map13():
    # ヘルガロンの塔前: the tower stands at the head of the road; its flooded
    # basement opens on an islet in the lake to the east (reached by boat).
    c = outdoors(13, "ヘルガロンの塔前", 46, 36, seed=13)
    c.rect(13, 1, 16, 12, CASTLE_WALL)
    c.rect(15, 1, 12, 3, ROOF)
    for x in (15, 18, 23, 26):
        c.put(x, 8, TORCH)
    c.slot(1, 20, 12, ARCHWAY, "タワーへ")
    c.slot(2, 21, 12, ARCHWAY, "タワーへ")
    c.start(1, 20, 13)
    path(c, [(20, 13), (20, 34)], COBBLE, 2)
    c.slot(0, 20, 35, COBBLE, "チェノルタウンへ2")
    c.put(21, 35, TREE)
    c.start(0, 20, 33)
    # The lake and the basement hatch on its islet.
    c.rect(30, 10, 14, 22, WATER)
    c.rect(32, 12, 10, 18, DEEP)
    c.rect(34, 17, 6, 7, GRASS)
    c.hline(17, 34, 39, ROCK)
    for i, x in enumerate(range(35, 39)):
        c.slot(3 + i, x, 18, STAIRS_DOWN, "タワー地下へ")
    c.start(2, 36, 21)
    c.put(34, 23, BUSH)
    c.put(39, 23, BUSH)
    c.vline(29, 8, 33, SAND)
    c.put(28, 20, SIGNPOST)
    c.rect(2, 22, 10, 6, WATER)    # a reed pond by the road
    c.rect(4, 23, 6, 4, DEEP)
    return c


def tower_floor(number, name, floor):
    # Each floor of the tower has its own flooring, so that floors tell apart at a glance.
    c = indoors(number, name, 28, 24, floor, CASTLE_WALL)
    for x in (4, 9, 18, 23):
        c.put(x, 0, TORCH)
    return c


def map14():
    # The flooded basement: stairs up at the top, the lever on the far side of
    # the channels (on foot), the old store room behind a cracked wall.
    c = indoors(14, "ヘルガロンの塔・地下", 32, 24, DUNGEON_FLOOR, BARE_WALL)
    c.slot(0, 14, 1, STAIRS_UP, "タワー前へ2")
    c.slot(1, 15, 1, STAIRS_UP, "タワー前へ2")
    c.start(0, 14, 3)
    c.rect(1, 6, 30, 3, POOL)            # the flooded channel, crossed by a footbridge
    c.vline(14, 6, 8, BRIDGE)
    c.vline(15, 6, 8, BRIDGE)
    c.rect(3, 11, 4, 5, POOL)            # a cistern, walled off from the store room
    for x, y in ((9, 12), (9, 15), (19, 12), (19, 15), (29, 12), (29, 19)):
        c.put(x, y, PILLAR)
    c.art(1, 9, """
..........####......###.......
..........#..#......#.#.......
""", {".": None, "#": BARE_WALL})
    c.slot(2, 26, 15, PANEL, "レバー")
    c.start(1, 25, 15)
    c.put(27, 15, MACHINE)
    c.put(28, 15, MACHINE)
    # The store room (wall 1) in the south-west with chests 5-8.
    c.rect(1, 17, 12, 1, BARE_WALL)
    c.vline(12, 17, 22, BARE_WALL)
    c.slot(7, 8, 17, CRACKED_TOWER, "カベ1")
    for i, x in enumerate((2, 4, 6, 9)):
        c.slot(3 + i, x, 21, CHEST, "宝箱")
    c.put(1, 18, CRATE)
    c.put(11, 18, BARREL)
    for x, y in ((20, 19), (21, 19), (5, 3), (26, 3), (22, 12)):
        c.put(x, y, RUBBLE)
    return c


def map15():
    c = tower_floor(15, "ヘルガロンの塔・1階", CASTLE_FLOOR)
    c.slot(0, 13, 23, ARCHWAY, "タワー前へ3")
    c.start(0, 13, 21)
    path(c, [(13, 22), (13, 5)], RED_CARPET, 2)
    for y in (5, 9, 13, 17):
        c.put(10, y, PILLAR)
        c.put(17, y, PILLAR)
    # Side halls west and east, a wall to go round before the stairs.
    c.vline(7, 1, 18, CASTLE_WALL)
    c.vline(20, 1, 18, CASTLE_WALL)
    c.hline(3, 8, 19, CASTLE_WALL)
    c.put(7, 12, CASTLE_FLOOR)
    c.put(20, 6, CASTLE_FLOOR)
    c.slot(1, 3, 2, STAIRS_UP, "タワー2階へ")
    c.start(1, 3, 4)
    for x, y in ((2, 20), (3, 20), (24, 20), (25, 20), (24, 2)):
        c.put(x, y, BARREL)
    c.put(24, 4, CRATE)
    return c


def map16():
    # 2F: a maze of short walls; both golden statues lie open (no walls on this floor).
    c = tower_floor(16, "ヘルガロンの塔・2階", WOOD)
    c.art(1, 1, """
.........@............@...
.@@@@@@..@..@@@@@@@@..@...
.@.........@.......@..@@@.
.@..@@@@@..@..@@@..@......
.@..@...@..@..@.@..@@@@@..
.@..@.@.@.....@.@.......@.
....@.@.@@@@@@@.@@@@@@..@.
.@@@@.@.................@.
......@@@@@@@..@@@@@@@@@@.
.@@@@.......@..@..........
.@..@@@@@@..@..@..@@@@@@@.
.@.......@..@.....@.......
.@@@@@@..@..@@@@@@@..@@@@.
.......@.@.........@.@....
.@@@@@.@.@@@@@@@@@.@.@.@@.
.@...@.@.........@.@...@..
.@.@.@.@@@@@@@@@.@.@@@@@..
...@.............@........
@@@@@@@@@@@@@.@@@@@@@@@@@.
......................@...
..@@@@@@@@@@@@@@@@@@..@...
""", {".": None, "@": CASTLE_WALL})
    c.slot(0, 26, 22, STAIRS_DOWN, "タワー1階へ")
    c.start(0, 24, 22)
    c.slot(1, 1, 1, STAIRS_UP, "タワー3階へ")
    c.start(1, 3, 1)
    c.slot(2, 5, 6, CHEST, "宝箱")
    c.slot(3, 16, 5, CHEST, "宝箱")
    return c


def map17():
    # 3F: a ring corridor round a locked core; chest 11 in the north-east nook.
    F = MOSS
    c = tower_floor(17, "ヘルガロンの塔・3階", MOSS)
    c.room(4, 4, 20, 16, F, CASTLE_WALL)
    c.rect(5, 5, 18, 14, CASTLE_WALL)
    c.rect(9, 9, 10, 6, RED_CARPET)      # the old hall in the core, a dead end off the south aisle
    c.frame(9, 9, 10, 6, PILLAR)
    c.vline(13, 14, 19, F)
    c.put(4, 12, F)           # a gap into the core's outer aisle
    c.rect(5, 11, 3, 3, F)
    c.put(6, 12, BARREL)
    c.slot(0, 2, 22, STAIRS_DOWN, "タワー2階へ2")
    c.start(0, 2, 20)
    c.slot(1, 25, 1, STAIRS_UP, "タワー4階へ")
    c.start(1, 23, 1)
    c.hline(2, 1, 20, CASTLE_WALL)       # the north side opens only at the east end
    c.slot(2, 1, 1, CHEST, "宝箱")
    c.vline(26, 10, 22, CASTLE_WALL)
    return c


def map18():
    # 4F: the stairs to the top are open; three cracked walls hide side rooms with chests.
    F = RUIN_FLOOR
    c = tower_floor(18, "ヘルガロンの塔・4階", RUIN_FLOOR)
    c.slot(0, 1, 22, STAIRS_DOWN, "タワー3階へ2")
    c.start(0, 3, 22)
    c.slot(1, 26, 1, STAIRS_UP, "タワー5階へ")
    c.start(1, 24, 1)
    path(c, [(3, 21), (3, 11), (24, 11), (24, 2)], RED_CARPET)
    for i, (x0, door) in enumerate(((2, 5), (10, 13), (18, 21))):
        c.room(x0 - 1, 14, 8, 6, F, CASTLE_WALL)
        c.slot(2 + i, door, 14, CRACKED_TOWER, f"カベ{2 + i}")
        c.slot(5 + i, door, 18, CHEST, "宝箱")
    c.hline(13, 1, 26, F)
    c.rect(6, 3, 14, 5, CASTLE_WALL)
    for x in (7, 10, 13, 16, 19):
        c.put(x, 8, PILLAR)
    return c


def map19():
    c = tower_floor(19, "ヘルガロンの塔・最上階", CASTLE_FLOOR)
    c.rect(1, 1, 26, 22, CASTLE_FLOOR)
    c.slot(0, 24, 21, STAIRS_DOWN, "タワー4階へ2")
    c.start(0, 22, 21)
    c.rect(8, 4, 12, 12, RED_CARPET)
    c.put(13, 5, THRONE)
    c.put(14, 5, THRONE)
    for x, y in ((7, 3), (20, 3), (7, 16), (20, 16)):
        c.put(x, y, PILLAR)
    c.rect(3, 8, 3, 3, CASTLE_WALL)      # ザック's empty cage
    c.put(4, 9, CASTLE_FLOOR)
    c.put(4, 10, CASTLE_FLOOR)
    return c


def map20():
    # The park gate: the road from the forest ends at seven ticket gates.
    c = outdoors(20, "えみゅーず02前", 40, 30, seed=20)
    path(c, [(19, 29), (19, 12)], COBBLE, 2)
    c.slot(0, 19, 29, COBBLE, "森へ3")
    c.slot(1, 20, 29, COBBLE, "森へ3")
    c.start(0, 19, 26)
    c.rect(4, 1, 32, 8, TENT_STRIPES)
    c.rect(6, 2, 4, 4, RIDE)
    c.rect(28, 2, 5, 4, RIDE)
    c.hline(9, 3, 36, FENCE)
    c.rect(10, 10, 20, 3, PLAZA)
    for i, x in enumerate(range(16, 23)):
        c.slot(2 + i, x, 9, PLAZA, "チケット購入")
    c.put(15, 9, SIGNPOST)
    c.put(23, 9, SIGNPOST)
    c.start(1, 19, 14)
    for x in (11, 28):
        c.put(x, 13, LAMP)
    c.rect(4, 16, 8, 6, FLOWER_BED)
    c.rect(28, 16, 8, 6, FLOWER_BED)
    c.rect(30, 24, 6, 3, WATER)
    return c


def map21():
    # Inside the park: the wheel, the coaster, the shops and the dome.
    c = outdoors(21, "えみゅーず02園内", 48, 36, ground=PLAZA, deco=None)
    c.scatter((FLOWER_BED, LAMP), PLAZA, 60, 21)
    c.hline(34, 1, 46, FENCE)
    c.put(23, 34, COBBLE)
    c.slot(8, 23, 35, COBBLE, "退園")
    c.start(0, 23, 32)
    c.start(5, 24, 12)
    path(c, [(23, 33), (23, 14)], COBBLE, 2)
    path(c, [(6, 20), (41, 20)], COBBLE, 2)
    # The dome (north).
    c.rect(16, 2, 16, 9, TENT_STRIPES)
    c.slot(6, 23, 10, DOORWAY, "アミューズメントパーク")
    c.slot(7, 24, 10, DOORWAY, "アミューズメントパーク")
    c.rect(23, 11, 2, 3, COBBLE)
    # The Ferris wheel (west) and the coaster (east).
    c.rect(3, 3, 9, 9, RIDE)
    c.slot(0, 7, 12, COBBLE, "観覧車")
    c.start(1, 7, 14)
    c.vline(7, 13, 19, COBBLE)
    c.rect(36, 3, 10, 6, RIDE)
    c.hline(9, 36, 45, FENCE)
    c.slot(1, 40, 10, COBBLE, "コースター")
    c.start(2, 40, 12)
    c.vline(40, 11, 19, COBBLE)
    # Souvenir shop (south-west) and food stand (south-east).
    c.house(6, 24, 8, 3, ITEM_SIGN, roof=TENT_STRIPES)
    c.slot(2, 9, 26, DOOR, "みやげ屋")
    c.slot(3, 10, 26, DOOR, "みやげ屋")
    c.start(3, 9, 28)
    path(c, [(9, 28), (4, 28), (4, 21), (6, 21)], COBBLE)   # round the shop to the main walk
    c.house(34, 24, 8, 3, PUB_SIGN, roof=TENT_STRIPES)
    c.slot(4, 37, 26, DOOR, "フード")
    c.slot(5, 38, 26, DOOR, "フード")
    c.start(4, 37, 28)
    path(c, [(37, 28), (43, 28), (43, 21), (41, 21)], COBBLE)
    c.rect(19, 24, 10, 6, WATER)         # the fountain pond
    c.rect(21, 25, 6, 4, DEEP)
    return c


def map22():
    # Inside the dome: the show tent west, the fortune teller north, the rest area east.
    c = indoors(22, "えみゅーず02ドーム内", 34, 22, CARPET, TOWN_WALL)
    c.slot(5, 16, 21, DOORWAY, "退場")
    c.slot(6, 17, 21, DOORWAY, "退場")
    c.start(0, 16, 19)
    c.slot(7, 14, 18, SIGNPOST, "看板")
    path(c, [(16, 20), (16, 4)], PLAZA, 2)
    path(c, [(2, 10), (31, 10)], PLAZA, 2)
    # Show tent.
    c.rect(1, 2, 7, 6, TENT_STRIPES)
    c.slot(0, 3, 8, TENT_DOOR, "見世物小屋へ")
    c.slot(1, 4, 8, TENT_DOOR, "見世物小屋へ")
    c.start(1, 3, 11)
    c.vline(3, 9, 10, PLAZA)
    # Fortune teller's booth.
    c.rect(13, 1, 8, 2, TENT_STRIPES)
    c.slot(2, 16, 3, TENT_DOOR, "占い")
    c.start(2, 17, 5)
    c.put(14, 3, PLANT)
    c.put(19, 3, PLANT)
    # Rest area (the game corner's benches).
    c.rect(26, 2, 7, 6, TENT_STRIPES)
    c.slot(3, 28, 8, TENT_DOOR, "休憩")
    c.slot(4, 29, 8, TENT_DOOR, "休憩")
    c.start(3, 29, 11)
    for x in (24, 26, 28, 30):
        c.put(x, 15, TABLE)
        c.put(x, 16, CHAIR)
    for x in (3, 6):
        c.put(x, 15, RIDE)
    return c


def map23():
    # The coast: the road from the ruins comes down from the north; the beach
    # house and its boats in the west, the sister's tent on the sand, the
    # lighthouse on the east point, the power station road to the north-east.
    c = outdoors(23, "海岸", 60, 38, seed=23)
    c.rect(1, 20, 58, 8, SAND)
    c.rect(0, 28, 60, 10, REEF)          # the reef: beyond it the open sea
    c.rect(1, 28, 58, 9, WATER)
    c.rect(1, 31, 58, 6, DEEP)
    c.pad = lambda x, y: DEEP if y >= 28 else TREE
    path(c, [(20, 0), (20, 19)], DIRT, 2)
    c.slot(0, 20, 0, DIRT, "廃墟へ3")
    c.slot(1, 21, 0, DIRT, "廃墟へ3")
    c.start(0, 20, 3)
    c.slot(7, 18, 16, SIGNPOST, "看板")
    path(c, [(6, 19), (44, 19)], DIRT)
    # Beach house with its jetty.
    c.house(3, 14, 8, 4, ITEM_SIGN)
    c.slot(2, 7, 16, DOOR, "海の家へ")
    c.start(1, 7, 18)
    c.vline(6, 20, 30, BRIDGE)
    c.put(5, 29, BRIDGE_POST)
    c.put(7, 29, BRIDGE_POST)
    # The sister's tent.
    c.rect(27, 21, 4, 2, TENT)
    c.slot(3, 28, 23, TENT_DOOR, "テントへ")
    c.slot(4, 29, 23, TENT_DOOR, "テントへ")
    c.start(2, 28, 25)
    # North-east road to the power station.
    path(c, [(44, 19), (44, 6), (50, 6), (50, 0)], DIRT)
    c.slot(6, 50, 0, DIRT, "変電所前へ")
    c.start(4, 50, 3)
    c.slot(8, 45, 17, SIGNPOST, "看板")
    # The lighthouse on the east point.
    c.rect(52, 16, 7, 12, SAND)
    c.rect(53, 10, 5, 6, LIGHTHOUSE_WALL)
    c.slot(5, 55, 15, DOOR, "灯台")
    c.start(3, 55, 17)
    path(c, [(44, 19), (55, 19), (55, 16)], DIRT)
    for x, y in ((12, 22), (36, 24), (47, 22), (15, 25)):
        c.put(x, y, ROCK)
    return c


def map24():
    # アクア島: a rounded island ringed by sand; the harbour in the south-west,
    # the cave mouth under the northern hill, three chests: in the western wood,
    # by the inland lake, and on the rock islet off the east shore (by boat).
    c = Canvas(24, "アクア島", 54, 44, DEEP)
    c.rect(1, 1, 52, 42, WATER)
    c.frame(0, 0, 54, 44, REEF)          # the reef: the sea beyond is too rough to sail
    land = ((26, 21, 17, 13), (15, 26, 10, 10), (34, 14, 10, 8), (20, 12, 9, 7))
    for y in range(44):
        for x in range(54):
            if any(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1 for cx, cy, rx, ry in land):
                c.put(x, y, GRASS)
    for y in range(1, 43):               # the beach: land that touches the sea
        for x in range(1, 53):
            if c.get(x, y) == GRASS and WATER in (c.get(x + 1, y), c.get(x - 1, y), c.get(x, y + 1), c.get(x, y - 1)):
                c.put(x, y, SAND)
    c.scatter((TREE, TREE, BUSH, TALLGRASS, FLOWERS), GRASS, 6, 24)
    path(c, [(14, 34), (14, 24), (30, 24), (30, 13)], DIRT, 2)
    # Harbour and its pier.
    c.rect(11, 34, 6, 2, COBBLE)
    c.vline(12, 36, 38, BRIDGE)
    c.slot(0, 12, 39, BRIDGE, "港へ")
    c.start(0, 13, 34)
    # The hill with the cave mouth.
    c.rect(24, 5, 13, 7, ROCK)
    c.rect(26, 4, 9, 1, ROCK)
    c.slot(1, 30, 11, STAIRS_DOWN, "地下道へ")
    c.start(1, 30, 13)
    # Chests.
    clear_deco(c, 8, 19, 8, 6, GRASS)
    c.slot(2, 10, 22, CHEST, "宝箱")
    path(c, [(10, 23), (14, 23)], DIRT)
    c.rect(21, 27, 9, 5, WATER)          # the inland lake
    c.rect(23, 28, 5, 3, DEEP)
    c.slot(3, 25, 26, CHEST, "宝箱")
    clear_deco(c, 22, 25, 7, 2, GRASS)
    c.rect(47, 19, 4, 4, SAND)           # the islet
    c.put(50, 19, ROCK)
    c.slot(4, 48, 20, CHEST, "宝箱")
    return c

def map25():
    # The island's first cave level: an underground lake, the sealed door to the
    # north, the way down to the crystal to the east.
    c = indoors(25, "アクア島・地下1階", 40, 28, CAVE_FLOOR, CAVE_WALL)
    c.art(1, 1, """
XXXXXXXXXXXXXXX..XXXXXXXXXXXXXXXXXXXXX
XXXXXXXXXXXXX......XXXXXXXXXXXXXXXXXXX
XXXXXXXX...............XXXXXXXXXXXXXXX
XXXXXX.........~~~~~.......XXXXXXXXXXX
XXXX.......~~~~~~~~~~~~.......XXXX....
XXX.......~~~~~~WWWW~~~~~........X....
XX.......~~~~~WWWWWWW~~~~~...........X
XX......~~~~~~WWWWWWW~~~~~~........XXX
XX.......~~~~~~WWWW~~~~~~~.........XXX
XXX.......~~~~~~~~~~~~~~........XXXXXX
XXXX..........~~~~~~........XXXXXXXXXX
XXXXX..................XXXXXXXXXXXXXXX
XXXX....XXXXXXX.......XXXXXX....XXXXXX
XXX....XXXXXXXXX.....XXXXX........XXXX
XX....XXXXXXXXXXX...XXXXX...XXX....XXX
XX...XXXXXXXXXXXX...XXXX...XXXXX...XXX
XX...XXXXXXXXXXX.....XXX...XXXXX...XXX
XX...XXXXXXXXXX.......XX...XXXX....XXX
XX....XXXXXXXX....X....X..........XXXX
XXX...XXXXXXX....XXX.........XXXXXXXXX
XXX...XXXXXX....XXXXX.....XXXXXXXXXXXX
XXX....XXXX....XXXXXXXXXXXXXXXXXXXXXXX
XXXX...........XXXXXXXXXXXXXXXXXXXXXXX
XXXX..XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
XXXX..XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
XXXX..XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
""", {".": CAVE_FLOOR, "X": CAVE_WALL, "~": WATER, "W": DEEP})
    c.slot(0, 5, 26, STAIRS_UP, "島へ")
    c.start(0, 5, 24)
    c.slot(1, 16, 1, GREAT_DOOR, "地下2階へ")
    c.start(1, 16, 3)
    c.put(15, 1, CAVE_WALL)
    c.put(17, 1, CAVE_WALL)
    c.put(14, 2, LAMP)
    c.put(18, 2, LAMP)
    c.slot(2, 38, 6, STAIRS_DOWN, "地下2階へ2")
    c.start(2, 36, 6)
    return c


def map26():
    # The crystal's grotto: a winding path round a deep pool to the altar.
    c = indoors(26, "アクア島・地下2階", 30, 24, CAVE_FLOOR, CAVE_WALL)
    c.art(1, 1, """
XXXXXXXXXXXXXXXXXXXXXXXXXXXX
XXXX.....XXXXXXXXXXXXX....XX
XXX...M...XXXXXXXXXX...O...X
XXX.......XXXXXXXXX........X
XXXX.....XX~~~~~~XX.......XX
XXXXX..XXX~~~WW~~~XXX..XXXXX
XXXXX..XX~~~WWWW~~~XX..XXXXX
XXXX...X~~~WWWWWW~~~X..XXXXX
XXX...XX~~WWWWWWWW~~XX..XXXX
XX...XXX~~~WWWWWW~~~XXX..XXX
XX..XXXXX~~~WWWW~~~XXXXX..XX
XX..XXXXXX~~~~~~~~XXXXXXX..X
XX...XXXXXXX~~~~XXXXXXXX...X
XXX...XXXXXXXXXXXXXXXXX...XX
XXXX....XXXXXXXXXXXXX....XXX
XXXXXX.................XXXXX
XXXXXXXXX...........XXXXXXXX
XXXXXXXXXXXX.....XXXXXXXXXXX
XXXXXXXXXXXXX...XXXXXXXXXXXX
XXXXXXXXXXXXX...XXXXXXXXXXXX
XXXXXXXXXXXXX...XXXXXXXXXXXX
XXXXXXXXXXXXXXXXXXXXXXXXXXXX
""", {".": CAVE_FLOOR, "X": CAVE_WALL, "~": WATER, "W": DEEP, "M": MAGIC_CIRCLE, "O": (CHEST, "s1")})
    c.slot(0, 14, 22, STAIRS_UP, "地下道へ2")
    c.start(0, 14, 20)
    return c


MAPS = [map12, map13, map14, map15, map16, map17, map18, map19, map20, map21, map22, map23, map24, map25,
        map26]
