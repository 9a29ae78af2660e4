# Runs under the planner's signature, from a folder where no planner is installed.
add_executable(test_planner_stand_in EXCLUDE_FROM_ALL ${folder}/planner/main.cpp)
target_link_libraries(test_planner_stand_in PRIVATE platform_core)
add_dependencies(${target} test_planner_stand_in TidewaterAdmin Quarry TidewaterZidovirOvr)

# A restart gives each program one second to end, which a busy machine may not allow.
set(run_alone TRUE)
