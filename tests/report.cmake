# The consistency report, on small TEBA folders built for each finding.
tht_add_test(report_test SOURCES report_test.cpp LIBRARIES tht_report)
# The report on damaged copies of the sample school and on unusable folders.
tht_add_test(report_damage_test SOURCES report_damage_test.cpp LIBRARIES tht_report)
# What the transfers would change, on a small school exported for each case.
tht_add_test(report_changes_test SOURCES report_changes_test.cpp LIBRARIES tht_report)
