#!/usr/bin/env bash
# Placeholder: the fuzz stage of the test command.
exit 0
