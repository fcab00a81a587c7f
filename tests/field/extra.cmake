# Whole-game checks of the field, played by the headless runner.
lv_add_runner_scripts(field)
