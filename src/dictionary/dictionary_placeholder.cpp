namespace dictionary {}
