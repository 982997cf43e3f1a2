list(APPEND libraries desktop)
