-- A small stand-in for the location database: a few cities of the world by
-- country, with coordinates and their offset from UTC in hours. The first
-- country in ascending order is Afghanistan and its first city Achin.
create table location(id int not null primary key, country nvarchar, city nvarchar,
                      latitude double, longitude double, time_zone double);
insert into location values(1, 'Afghanistan', 'Achin', 34.126, 70.707, 4.5);
insert into location values(2, 'Afghanistan', 'Kabul', 34.529, 69.172, 4.5);
insert into location values(3, 'Australia', 'Sydney', -33.869, 151.209, 10.0);
insert into location values(4, 'Brazil', 'Sao Paulo', -23.550, -46.633, -3.0);
insert into location values(5, 'China', 'Shanghai', 31.230, 121.474, 8.0);
insert into location values(6, 'Cyprus', 'Nicosia', 35.185, 33.382, 2.0);
insert into location values(7, 'Greece', 'Athens', 37.984, 23.728, 2.0);
insert into location values(8, 'Greece', 'Thessaloniki', 40.640, 22.944, 2.0);
insert into location values(9, 'Mexico', 'Mexico City', 19.433, -99.133, -6.0);
insert into location values(10, 'Spain', 'Madrid', 40.417, -3.704, 1.0);
insert into location values(11, 'Spain', 'Valencia', 39.470, -0.376, 1.0);
insert into location values(12, 'United Kingdom', 'London', 51.507, -0.128, 0.0);
insert into location values(13, 'United States', 'New York', 40.713, -74.006, -5.0);
