@REM 寸法値単位変換 kw62：文字・寸法値の数値を指定した単位に書き換えます
@echo off
REM #jww
REM #cd
REM #h1
REM #hc 変換する範囲を選択（文字も変換するときは終点を右クリック）
REM #g1
REM #ht10
REM #ht20
REM #zz
REM #zw
REM #zc
REM #e
start "" /wait "%~dp0kw62.exe"
