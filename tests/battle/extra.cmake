# Whole-game checks of battles, played by the headless runner.
lv_add_runner_scripts(battle --seed 3)
