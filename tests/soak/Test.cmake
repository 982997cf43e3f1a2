# The long form plays for hours.
set(timeout 21600)
