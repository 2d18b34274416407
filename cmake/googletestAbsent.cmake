# The one test configured when GoogleTest is missing: the test command fails
# and says why, rather than passing with nothing run.
message(FATAL_ERROR
  "GoogleTest was not found when the build was configured, so no test was built.\n"
  "Install the Debian package libgtest-dev (apt-get install libgtest-dev), "
  "then run the test command again.")
